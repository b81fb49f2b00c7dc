// A labelled on/off switch. Bind `on`, and change what it is bound to in onClicked.
import QtQuick

Pressable {
    id: control

    property bool on: false
    property string iconName

    leftPadding: iconName === "" ? 0 : Theme.icon + Theme.gap
    rightPadding: track.width + Theme.gap
    scale: 1
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: PlainLabel { text: control.text }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        icon: control.iconName
    }

    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        height: 68
        radius: height / 2
        color: control.on ? Theme.good : Theme.well
        border.width: Theme.line
        border.color: control.on ? Theme.good : Theme.outline

        Rectangle {
            x: control.on ? track.width - width - 8 : 8
            y: 8
            width: 52
            height: 52
            radius: 26
            color: control.on ? Theme.text : Theme.textMuted

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
