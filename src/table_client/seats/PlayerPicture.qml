// A player's avatar, with the mark of a computer player.
import QtQuick
import Rummy.Theme

Avatar {
    id: picture

    required property var player

    source: player.avatar

    Picture {
        objectName: "botMark"
        x: -width / 5
        width: picture.size * 0.36
        height: width
        visible: picture.player.botMark
        name: "marks/robot"
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Computer player")
    }
}
