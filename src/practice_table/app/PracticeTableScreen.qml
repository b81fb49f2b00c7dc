// The practice table: the shared felt, its exit and chat, and the player's points.
import QtQuick
import Rummy.Theme
import Rummy.Table
import Rummy.Practice

Item {
    id: root

    required property PracticeTablePage page

    objectName: "practiceTablePage"

    property bool historyOpen: false

    Rectangle {
        anchors.fill: parent
        color: Theme.night

        InputBlocker {}
    }
    Item {
        anchors.centerIn: parent
        width: Theme.stageLong
        height: Theme.stageShort
        scale: Math.min(root.width / width, root.height / height)

        Felt {
            board: root.page.board
            onPlayerTapped: playerId => root.page.talk.target = playerId

            IconButton { objectName: "exitButton"; x: 24; y: 20; iconName: "exit"; text: qsTr("Exit"); onClicked: root.page.ExitGame() }
            PlainLabel { objectName: "tableTitle"; x: 140; y: 30; text: qsTr("Practice · Points"); size: Theme.fontCaption; bold: true; color: Theme.goldLight }
            IconButton { id: chatButton; objectName: "chatButton"; anchors.right: parent.right; anchors.rightMargin: 24; y: 20; iconName: "chat"; text: qsTr("Chat"); onClicked: root.page.talk.chatShown = true }
            IconButton { id: historyButton; objectName: "historyButton"; anchors.right: chatButton.left; anchors.rightMargin: Theme.gap; y: 20; iconName: "history"; text: qsTr("Open cards"); onClicked: root.historyOpen = !root.historyOpen }
            DealLayer { deal: root.page.deal }
            GameButton { objectName: "standUpButton"; anchors.right: historyButton.left; anchors.rightMargin: Theme.gap; anchors.verticalCenter: historyButton.verticalCenter; visible: root.page.myTurn; text: qsTr("Stand up"); onClicked: root.page.StandUp() }
        }
        // Between the two top seats, where the five-seat table has no player, above the piles.
        Rectangle {
            objectName: "discardHistory"
            anchors.horizontalCenter: parent.horizontalCenter; y: 16
            width: Math.max(420, history.width + 2 * Theme.gap); height: (root.page.openPileEmpty ? 60 : history.height) + 2 * Theme.gap
            radius: 16
            color: Theme.panel
            visible: root.historyOpen
            border.width: Theme.line
            border.color: Theme.outline

            TapHandler { onTapped: root.historyOpen = false }

            PlainLabel { visible: root.page.openPileEmpty; anchors.centerIn: parent; text: qsTr("No open cards yet"); size: Theme.fontCaption; color: Theme.textMuted }
            // Two suits a row, so that the list stays above the piles.
            Grid {
                id: history

                visible: !root.page.openPileEmpty
                x: Theme.gap; y: Theme.gap
                columns: 2
                rowSpacing: 6
                columnSpacing: 2 * Theme.gap

                Repeater {
                    model: root.page.discards

                    Row {
                        id: suit

                        required property string modelData
                        required property int index
                        spacing: 12

                        PlainLabel { width: 36; text: ["♥", "♣", "♠", "♦"][suit.index]; size: Theme.fontBody; color: suit.index === 0 || suit.index === 3 ? Theme.bad : Theme.text }
                        // The ranks in columns of their own: the table's face, not a typewriter's.
                        Column {
                            objectName: "discards" + suit.index

                            readonly property string text: suit.modelData

                            Repeater {
                                model: suit.modelData === "" ? [] : suit.modelData.split("\n")

                                Row {
                                    id: line

                                    required property string modelData

                                    Repeater {
                                        model: line.modelData.trim().split(/\s+/)

                                        PlainLabel {
                                            required property string modelData

                                            width: 46
                                            text: modelData
                                            size: Theme.fontCaption
                                            horizontalAlignment: Text.AlignLeft
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        // The chat leaves the hand's buttons free, so a turn can be played with it open.
        TalkLayer { anchors.fill: parent; talk: root.page.talk; bottomInset: 150 }
        ScorePanel { anchors.fill: parent; card: root.page.scoreCard; onLeaving: root.page.ExitGame() }
        IconButton {
            objectName: "scoreCloseButton"
            anchors.right: parent.right; anchors.rightMargin: 220; y: 90
            visible: root.page.scoreCard.shown && root.page.resultButton
            iconName: "close"; text: qsTr("Close")
            onClicked: root.page.HideResult()
        }
        GameButton {
            objectName: "scoreViewBtnGo"
            anchors.right: parent.right; anchors.rightMargin: 24; y: 140
            visible: root.page.resultButton && !root.page.scoreCard.shown
            text: qsTr("Result")
            onClicked: root.page.ShowResult()
        }
        Rectangle {
            objectName: "reconnectionPanel"
            anchors.fill: parent
            visible: root.page.reconnecting
            color: Theme.scrim

            InputBlocker {}
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap

                Spinner { anchors.horizontalCenter: parent.horizontalCenter }
                PlainLabel { text: qsTr("Connection lost. Reconnecting…"); size: Theme.fontTitle; bold: true }
                GameButton { anchors.horizontalCenter: parent.horizontalCenter; objectName: "leaveTableButton"; text: qsTr("Leave the table"); onClicked: root.page.ExitGame() }
            }
        }
    }
}
