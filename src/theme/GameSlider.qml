// A horizontal slider.
import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: control

    implicitWidth: 480
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        y: (control.height - height) / 2
        width: control.width
        height: 18
        radius: 9
        color: Theme.well
        border.width: 2
        border.color: Theme.outline

        Rectangle {
            width: control.handle.x + control.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.gold
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 60
        height: 60
        radius: 30
        color: control.pressed ? Theme.gold : Theme.goldLight
        border.width: 5
        border.color: control.visualFocus ? Theme.text : Theme.goldDark
    }
}
