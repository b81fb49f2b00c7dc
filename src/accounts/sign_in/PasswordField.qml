// A masked field with the eye that uncovers it.
import QtQuick
import Rummy.Theme

FormField {
    id: field

    property bool uncovered: false

    // The page that holds the field switches `uncovered`.
    signal eyeClicked

    secret: !uncovered
    onVisibleChanged: if (uncovered) eyeClicked()

    IconButton {
        objectName: "eyeButton"
        flat: true
        text: qsTr("Show the password")
        iconName: field.uncovered ? "eye_off" : "eye"
        focusPolicy: Qt.NoFocus
        onClicked: field.eyeClicked()
    }
}
