// The card that leads to the tables of one game mode.
import QtQuick
import Rummy.Theme

Pressable {
    id: tile

    property string picture
    property string hint
    // Where the band of light ends its crossing, and its first wait in seconds.
    property real shineTo: width
    property real shineDelay: 0

    width: 520
    height: 668
    radius: Theme.radiusLarge
    scale: down ? 0.97 : hovered ? 1.02 : 1

    Picture { anchors.fill: parent; name: tile.picture }
    Item {
        anchors.fill: parent
        anchors.margins: 16
        clip: true

        Shine { objectName: tile.objectName + "Shine"; to: tile.shineTo; delay: tile.shineDelay }
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 52
        width: parent.width
        spacing: 6

        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; text: tile.text; size: Theme.fontTitle; bold: true }
        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; text: tile.hint; size: Theme.fontCaption }
    }
}
