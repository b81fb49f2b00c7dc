// An input field's look: the field calls `checkHighlightsStatus` as its text changes, and a field
// that holds anything but white space wears the active look, an empty one the inactive look.
import QtQuick

QtObject {
    id: check

    required property TextInput textInput
    property bool active: false

    function checkHighlightsStatus() {
        check.active = check.textInput.text.trim() !== "";
    }

    Component.onCompleted: checkHighlightsStatus()
}
