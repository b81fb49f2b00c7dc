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

        DealtCard {
            required property CardSprite modelData
            required property int index

            objectName: "dealtCard" + index
            sprite: modelData
        }
    }

    // A card of the hand on its way from the centre: it travels the whole flight, and takes the
    // size of a hand card in the first 0.8 s of it, turning face up as it goes.
    component DealtCard: Item {
        id: card

        required property CardSprite sprite
        readonly property bool moving: travel.running || flip.running

        function go(milliseconds: int, easing: int) {
            travel.stop();
            toX.to = sprite.place.x + (sprite.place.width - width) / 2;
            toY.to = sprite.place.y + (sprite.place.height - height) / 2;
            toScale.to = sprite.place.width / width;
            if (milliseconds > 0) {
                travel.milliseconds = milliseconds;
                travel.curve = easing;
                return travel.start();
            }
            x = toX.to;
            y = toY.to;
            scale = toScale.to;
        }

        width: TableLayout.handCard.width
        height: TableLayout.handCard.height
        z: sprite.layer
        visible: sprite.shown
        Component.onCompleted: go(0, Easing.Linear)

        Connections {
            target: card.sprite

            function onMoved(milliseconds: int, easing: int) { card.go(milliseconds, easing); }
            function onFlipped() { flip.restart(); }
        }

        Item {
            anchors.fill: parent
            transform: Scale { id: edgeOn; origin.x: card.width / 2 }

            CardDesign {
                id: design
                face: card.sprite.face
                smooth: !card.moving
            }
        }

        ParallelAnimation {
            id: travel

            property int milliseconds
            property int curve

            NumberAnimation { id: toX; target: card; property: "x"; duration: travel.milliseconds; easing.type: travel.curve }
            NumberAnimation { id: toY; target: card; property: "y"; duration: travel.milliseconds; easing.type: travel.curve }
            NumberAnimation { id: toScale; target: card; property: "scale"; duration: Math.min(travel.milliseconds, 800); easing.type: travel.curve }
        }
        SequentialAnimation {
            id: flip
            PropertyAction { target: design; property: "covered"; value: true }
            NumberAnimation { target: edgeOn; property: "xScale"; to: 0; duration: 200; easing.type: Easing.InQuad }
            PropertyAction { target: design; property: "covered"; value: false }
            NumberAnimation { target: edgeOn; property: "xScale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        }
    }
}
