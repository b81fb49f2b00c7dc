// The practice table: the shared felt, its exit and chat, and the player's points.
import QtQuick
import Rummy.Theme
import Rummy.Table
import Rummy.Practice

Item {
    id: root

    required property PracticeTablePage page

    objectName: "practiceTablePage"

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
            IconButton { objectName: "chatButton"; anchors.right: parent.right; anchors.rightMargin: 24; y: 20; iconName: "chat"; text: qsTr("Chat"); onClicked: root.page.talk.chatShown = true }
        }
        TalkLayer { anchors.fill: parent; talk: root.page.talk }
        ScorePanel { anchors.fill: parent; card: root.page.scoreCard; onLeaving: root.page.ExitGame() }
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
