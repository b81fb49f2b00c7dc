// The practice table's deal, drawn over the felt while it runs.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Table
import Rummy.Practice

Item {
    id: layer

    required property PracticeDeal deal

    anchors.fill: parent

    // It swells in around its own middle, and lies under the deck.
    Item {
        id: jokerSize

        property real share: 1

        anchors.fill: parent
        transform: Scale {
            origin.x: layer.deal.joker.place.x + layer.deal.joker.place.width / 2
            origin.y: layer.deal.joker.place.y + layer.deal.joker.place.height / 2
            xScale: jokerSize.share
            yScale: jokerSize.share
        }

        MovingCard { sprite: layer.deal.joker }
        NumberAnimation { id: swell; target: jokerSize; property: "share"; to: 1; easing.type: Easing.OutQuad }
        Connections {
            target: layer.deal

            function onJokerSwelled(from: real, milliseconds: int) {
                swell.from = from;
                swell.duration = milliseconds;
                swell.restart();
            }
        }
    }
    MovingCard {
        id: centre
        sprite: layer.deal.centre

        Repeater {
            model: Math.max(layer.deal.backs - 1, 0)

            CardDesign {
                required property int index

                x: index + 1
                face: centre.sprite.face
            }
        }
    }
    MovingCard { sprite: layer.deal.open }
    Repeater {
        model: layer.deal.cards

        MovingCard {
            required property CardSprite modelData

            sprite: modelData
        }
    }
}
