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

    property bool shines: false

    Amount { id: amount; anchors.centerIn: parent }
    Item {
        anchors.fill: parent
        anchors.margins: Theme.line
        visible: parent.shines
        clip: true

        Shine { to: 55 + parent.width / 2; delay: 1.5 }
    }
}
