// A round button with a symbol. Its `text` is not drawn but names it for screen readers.
import QtQuick

Pressable {
    id: control

    property string iconName
    property bool primary: false
    property bool flat: false

    radius: height / 2

    background: Rectangle {
        visible: !control.flat
        radius: control.radius
        color: Qt.lighter(control.primary ? Theme.gold : Theme.raised, control.down ? 0.8 : control.hovered ? 1.2 : 1)
        border.width: Theme.line
        border.color: control.primary ? Theme.goldLight : Theme.outline
    }

    Icon {
        anchors.centerIn: parent
        icon: control.iconName
        tone: control.primary ? "dark" : ""
        size: control.height * 0.54
    }
}
