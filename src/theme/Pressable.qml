// What all buttons share: pointer, Tab, Enter and Space, and the pressed and disabled looks.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property real radius: Theme.radius

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? 0.96 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Behavior on scale {
        NumberAnimation { duration: Theme.quick }
    }

    FocusRing {
        visible: control.visualFocus
        radius: control.radius + 8
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
