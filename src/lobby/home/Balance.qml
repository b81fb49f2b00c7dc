// A balance on its plate.
import QtQuick
import Rummy.Theme

Rectangle {
    property alias text: amount.text
    property alias cash: amount.cash

    width: amount.width + Theme.margin + Theme.gap
    height: Theme.touch
    radius: height / 2
    color: Theme.glass
    border.width: Theme.line
    border.color: Theme.outline

    Amount { id: amount; anchors.centerIn: parent }
}
