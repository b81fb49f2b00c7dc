// A minor action, drawn as coloured text.
import QtQuick

Pressable {
    id: control

    leftPadding: 12
    rightPadding: 12

    contentItem: PlainLabel {
        text: control.text
        size: Theme.fontSmall
        color: Theme.gold
        font.underline: control.hovered
        horizontalAlignment: Text.AlignHCenter
    }
}
