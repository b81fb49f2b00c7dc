// A sum of money after the mark of its kind.
import QtQuick

Row {
    id: amount

    property string text
    property bool cash: false
    property int size: Theme.fontBody
    property color color: Theme.text

    spacing: size * 0.3

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: amount.size * 1.3
        height: width
        name: amount.cash ? "marks/cash" : "marks/chip"
    }
    PlainLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: amount.text
        size: amount.size
        color: amount.color
        bold: true
    }
}
