// The centred text of a dialog.
import QtQuick

RichLabel {
    width: parent.width
    height: Math.max(implicitHeight, Theme.touch)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
