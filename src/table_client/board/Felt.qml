// The table and all that lies on it, on a stage of fixed size. Children are drawn under the hand.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: felt

    required property TableBoard board
    property bool pointsShown: true
    property int points: board.hand.points
    default property alias content: underHand.data

    signal playerTapped(string playerId)

    width: Theme.stageLong
    height: Theme.stageShort

    Picture {
        anchors.fill: parent
        name: "table/table"
    }
    Column {
        objectName: "pot"
        x: TableLayout.pot.x - width / 2
        y: TableLayout.pot.y - height / 2
        visible: felt.board.pot !== "" && felt.board.piles.slotsShown

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("POT")
            size: Theme.fontCaption
            bold: true
            color: Qt.alpha(Theme.text, 0.6)
        }
        Amount { text: felt.board.pot; cash: felt.board.cash; color: Theme.goldLight }
    }
    PileRow { board: felt.board }
    Pill {
        objectName: "tableNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        // Under the piles, above the labels of the hand's groups.
        y: 506
        size: Theme.fontSmall
        text: felt.board.notice.text
        textColor: Theme.goldLight
    }
    Rectangle {
        y: 928
        width: parent.width
        height: parent.height - y
        // Fades into the night below, where a taller screen shows more of it.
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.well }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    HandButtons {
        x: 40
        y: TableLayout.buttonsTop
        width: parent.width - 2 * x
        hand: felt.board.hand
        controls: felt.board.controls
        pointsShown: felt.pointsShown
        points: felt.points
    }
    Item {
        id: underHand
        anchors.fill: parent
    }
    Repeater {
        model: felt.board.seats

        Item {
            id: place

            required property int index
            required property PlayerUI modelData

            Seat { objectName: "seat" + place.index; view: place.modelData; cash: felt.board.cash; onTapped: felt.playerTapped(view.player.id) }
            MovingCard { sprite: place.modelData.tossCard; shadow: true }
        }
    }
    Hand { board: felt.board }
    // One's own words, which the hand would hide at the seat, rise above it, clear of the notice.
    Pill {
        readonly property PlayerUI mine: felt.board.seats[0] as PlayerUI

        objectName: "myChatBubble"
        x: 760 - width
        y: TableLayout.handTop - height - 16
        maximumWidth: 620
        text: mine ? mine.message : ""
        color: Theme.text
        textColor: Theme.night
    }
    Repeater {
        model: felt.board.flights

        MovingCard {
            required property CardSprite modelData

            sprite: modelData
        }
    }
}
