// A player's round picture in a ring.
import QtQuick

Item {
    id: avatar

    property url source
    property int size: 120
    property color ring: Theme.gold
    // A colour avatar: the plain figure on this colour.
    property color tint: "transparent"

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        visible: avatar.tint.a > 0
        radius: width / 2
        color: avatar.tint
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 2
        source: String(avatar.source) !== "" ? avatar.source : Theme.picture(avatar.tint.a > 0 ? "avatars/figure" : "avatars/empty")
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(4, avatar.size / 36)
        border.color: avatar.ring
    }
}
