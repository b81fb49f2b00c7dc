import QtQuick
import Rummy.Theme
import Rummy.Foundation

Rectangle {
    id: cover

    required property LodingHandiler page
    readonly property bool offline: page.textval !== ""

    objectName: offline ? "reconnectionPanel" : "loadingPage"
    color: offline ? Qt.alpha(Theme.night, 0.94) : Theme.glass

    InputBlocker {}

    Column {
        anchors.centerIn: parent
        spacing: 40

        EmptyState {
            visible: cover.offline
            picture: "lobby/offline"
            text: cover.page.textval
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
