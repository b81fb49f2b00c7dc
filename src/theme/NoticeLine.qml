// The line in which a form reports. It keeps its place while empty, so the form does not jump.
import QtQuick

RichLabel {
    height: Math.max(implicitHeight, 48)
    size: Theme.fontSmall
    color: Theme.bad
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
