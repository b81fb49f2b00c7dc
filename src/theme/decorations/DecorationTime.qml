// How long a decoration has been moving, on the clock that all decorations share: counted from
// when `running` last became true, and 0 while it is false. A decoration runs while its page is in
// front and its window is shown, so that nothing draws what nobody can see.
import QtQuick
import Rummy.Theme

QtObject {
    id: time

    property bool running: false
    readonly property real seconds: counted ? Theme.decorationSeconds - start : 0

    property real start: 0
    property bool counted: false

    function count(on: bool) {
        if (on === counted)
            return;
        start = Theme.decorationSeconds;
        counted = on;
        Theme.decorationsAwake += on ? 1 : -1;
    }

    onRunningChanged: count(running)
    Component.onCompleted: count(running)
    Component.onDestruction: count(false)
}
