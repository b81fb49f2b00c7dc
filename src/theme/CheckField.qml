// A box to tick. Bind `on`, and change what it is bound to in onClicked.
import QtQuick

Pressable {
    id: control

    property bool on: false

    leftPadding: box.width + 20
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: PlainLabel {
        text: control.text
        size: Theme.fontSmall
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        radius: 12
        color: control.on ? Theme.gold : Theme.well
        border.width: Theme.line
        border.color: control.on ? Theme.goldLight : Theme.outline

        Icon {
            anchors.centerIn: parent
            visible: control.on
            icon: "check"
            tone: "dark"
            size: 40
        }
    }
}
