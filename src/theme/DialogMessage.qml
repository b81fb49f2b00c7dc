// The centred text of a dialog.
import QtQuick

RichLabel {
    width: parent.width
    topPadding: 12
    bottomPadding: 12
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
