// The card that leads to the tables of one game mode.
import QtQuick
import Rummy.Theme

Pressable {
    id: tile

    property string picture
    property string hint

    width: 520
    height: 668
    radius: Theme.radiusLarge
    scale: down ? 0.97 : hovered ? 1.02 : 1

    Picture { anchors.fill: parent; name: tile.picture }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 52
        width: parent.width
        spacing: 6

        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; text: tile.text; size: Theme.fontTitle; bold: true }
        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; text: tile.hint; size: Theme.fontCaption }
    }
}
