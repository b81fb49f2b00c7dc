// The closed deck over the cut joker, the open pile and the finish slot.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Table

Item {
    id: row

    required property TableBoard board

    Item {
        visible: row.board.piles.slotsShown

        PileSlot {
            objectName: "closedDeck"
            place: TableLayout.closedDeck
            name: qsTr("Closed deck")
            glow: row.board.piles.pileGlow
            inviting: row.board.controls.canPick
            highlighted: row.board.piles.closedHighlighted
            pulse: row.board.controls.pulse
            onPressed: row.board.controls.GetCardFromClosedDeck()
        }
        PileSlot {
            objectName: "openPile"
            place: TableLayout.openPile
            name: qsTr("Open pile")
            glow: row.board.piles.pileGlow
            inviting: row.board.controls.canPickOpen
            highlighted: row.board.piles.openHighlighted
            pulse: row.board.controls.pulse
            aimedAt: row.board.drag.aimsAtOpenPile
            onPressed: row.board.controls.GetCardFromOpenDeck()
        }
        PileSlot {
            objectName: "finishSlot"
            place: TableLayout.finishSlot
            name: qsTr("Finish")
            glow: row.board.piles.finishGlow
            aimedAt: row.board.drag.aimsAtFinishSlot
        }
    }

    MovingCard { objectName: "cutJoker"; sprite: row.board.piles.joker }
    MovingCard {
        id: deck
        sprite: row.board.piles.deck

        Repeater {
            model: Math.max(row.board.piles.backs - 1, 0)

            CardDesign {
                required property int index

                // Each back shows 0.8 of the one below.
                x: (index + 1) * 0.8
                face: deck.sprite.face
            }
        }
    }
    Repeater {
        model: row.board.piles.open

        MovingCard {
            required property CardSprite modelData

            sprite: modelData
        }
    }
    MovingCard { sprite: row.board.piles.finish }
}
