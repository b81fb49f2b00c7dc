// Marks the control that the keyboard is on.
import QtQuick

Rectangle {
    anchors.fill: parent
    anchors.margins: -8
    radius: Theme.radius + 8
    color: "transparent"
    border.color: Theme.text
    border.width: Theme.line
}
