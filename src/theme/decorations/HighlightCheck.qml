// Whether an input field holds anything but white space: a field with text wears the active look,
// an empty one the inactive look.
import QtQuick

QtObject {
    property string text
    readonly property bool active: text.trim() !== ""
}
