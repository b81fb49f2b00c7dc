// A tab's look while it is off (or, reversed, while it is on). Each time the toggle changes it
// calls `toggleClicked`, which shows the look exactly when the toggle's state equals `reverse`.
import QtQuick

Item {
    id: fade

    // The toggle that the look follows: anything with an `on` state.
    required property var toggleElement
    property bool reverse: false

    function toggleClicked() {
        visible = fade.toggleElement.on === fade.reverse;
    }

    Component.onCompleted: toggleClicked()
    onEnabledChanged: if (enabled) toggleClicked()
}
