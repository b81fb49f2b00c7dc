// A captioned button: gold for a screen's main action, blue for the others.
import QtQuick

Pressable {
    id: control

    property bool primary: false
    property string iconName
    property int fontSize: Theme.fontBody
    property color color: primary ? Theme.gold : Theme.raised

    implicitHeight: Theme.control
    implicitWidth: row.implicitWidth + 88
    // The plate fades and the caption goes to half strength while the button cannot be pressed.
    opacity: 1

    background: Rectangle {
        opacity: control.enabled ? 1 : Theme.disabledOpacity
        radius: control.radius
        border.width: Theme.line
        border.color: control.primary ? Theme.goldLight : Qt.lighter(control.color, 1.45)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(control.color, control.down ? 0.9 : control.hovered ? 1.3 : 1.18) }
            GradientStop { position: 1; color: Qt.darker(control.color, 1.14) }
        }
    }

    ButtonTextDisable {
        id: look
        button: control
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 18
        opacity: look.textAlpha

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            icon: control.iconName
            tone: control.primary ? "dark" : ""
            size: control.fontSize * 1.25
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            size: control.fontSize
            bold: true
            color: control.primary ? Theme.textOnGold : Theme.text
        }
    }
}
