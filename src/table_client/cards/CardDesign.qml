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
        name: card.face.theme + "/wild_mark"
        fillMode: Image.Stretch
        smooth: card.smooth
    }
}
