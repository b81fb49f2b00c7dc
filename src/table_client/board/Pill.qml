// A short text on a rounded ground.
import QtQuick
import Rummy.Theme

Rectangle {
    property alias text: label.text
    property alias size: label.size
    property alias textColor: label.color
    property real maximumWidth: Theme.stageLong

    width: Math.min(label.implicitWidth + height * 0.9, maximumWidth)
    height: Math.round(size * 1.6)
    radius: height / 2
    visible: text !== ""
    color: Theme.glass

    PlainLabel {
        id: label
        anchors.fill: parent
        size: Theme.fontCaption
        bold: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
