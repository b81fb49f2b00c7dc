// One card, face up or down, with the mark of a wild card.
import QtQuick
import Rummy.Theme
import Rummy.Table

Picture {
    id: card

    required property var face
    property bool covered: false

    width: TableLayout.handCard.width
    height: TableLayout.handCard.height
    name: covered ? face.theme + "/back" : face.picture
    fillMode: Image.Stretch
    Accessible.role: Accessible.Graphic
    Accessible.name: face.name

    // A card drawn from its parts: the rank and a small suit in the corner, and the large suit or
    // the court picture in the middle. Both suits are drawn in the theme's colour for the suit.
    Item {
        anchors.fill: parent
        visible: card.face.split && !card.covered

        Text {
            x: parent.width * 0.08
            y: parent.height * 0.03
            text: card.face.rankText
            color: card.face.rankColor
            font.family: card.face.font !== "" ? card.face.font : Theme.fontFamily
            font.pixelSize: parent.height * 0.2
            font.bold: true
        }
        Picture {
            x: parent.width * 0.08
            y: parent.height * 0.25
            width: parent.width * 0.2
            height: width
            visible: name !== ""
            name: card.face.suitPicture
            source: Theme.tintedPicture(name, card.face.suitTint)
            smooth: card.smooth
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.08
            width: parent.width * 0.55
            height: width
            visible: name !== "" && card.face.courtPicture === "" && !card.face.suitHidden
            name: card.face.suitPicture
            source: Theme.tintedPicture(name, card.face.suitTint)
            smooth: card.smooth
        }
        Picture {
            anchors.fill: parent
            visible: name !== ""
            name: card.face.courtPicture
            fillMode: Image.Stretch
            smooth: card.smooth
        }
    }
    Picture {
        anchors.fill: parent
        visible: card.face.suitHidden && !card.covered
        name: card.face.theme + "/wild_suit"
        fillMode: Image.Stretch
        smooth: card.smooth
    }
    Picture {
        anchors.fill: parent
        visible: card.face.marked && !card.covered
        name: card.face.markPicture !== "" ? card.face.markPicture : card.face.theme + "/wild_mark"
        fillMode: Image.Stretch
        smooth: card.smooth
    }
}
