// A player's round picture in a ring.
import QtQuick

Item {
    id: avatar

    property url source
    property int size: 120
    property color ring: Theme.gold

    width: size
    height: size

    Picture {
        anchors.fill: parent
        anchors.margins: 2
        source: String(avatar.source) === "" ? Theme.picture("avatars/empty") : avatar.source
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(4, avatar.size / 36)
        border.color: avatar.ring
    }
}
