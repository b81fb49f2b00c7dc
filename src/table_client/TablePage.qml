// The networked table: the felt, what surrounds it, and its panels.
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: root

    required property RummyGameUIHandler page

    objectName: "tablePage"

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
            pointsShown: root.page.hud.myPointShown
            points: root.page.hud.myPoint
            onPlayerTapped: playerId => root.page.talk.target = playerId

            IconButton { objectName: "exitButton"; x: 24; y: 20; iconName: "exit"; text: qsTr("Exit"); onClicked: root.page.ExitGame() }
            Column {
                x: 140
                y: 12
                width: 380

                PlainLabel { width: parent.width; text: root.page.hud.title; size: Theme.fontCaption; bold: true; color: Theme.goldLight; elide: Text.ElideRight }
                Cells { pairs: true; size: 22; texts: root.page.hud.gameInfo }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 20
                spacing: 20

                IconButton { objectName: "switchTableButton"; iconName: "switch_table"; text: qsTr("Switch table"); onClicked: root.page.SwithTable() }
                IconButton { objectName: "discardsButton"; visible: root.page.hud.discardsOffered; iconName: "cards"; text: qsTr("Discarded cards"); onClicked: root.page.hud.DiscardButtonClick() }
                IconButton { objectName: "chatButton"; iconName: "chat"; text: qsTr("Chat"); onClicked: root.page.talk.chatShown = true }
                IconButton { objectName: "infoButton"; iconName: "info"; text: qsTr("Game information"); onClicked: root.page.infoShown = true }
            }
            Panel {
                objectName: "declarePanel"
                x: 500
                y: 250
                width: 990
                height: 276
                visible: root.page.hud.declareMessage !== ""
                border.color: Theme.gold

                PlainLabel { width: 200; height: parent.height; text: root.page.hud.declareSeconds; size: Theme.fontDisplay; bold: true; color: Theme.goldLight; horizontalAlignment: Text.AlignHCenter }
                PlainLabel { x: 200; width: parent.width - 240; height: parent.height; text: root.page.hud.declareMessage; size: Theme.fontSmall; wrapMode: Text.Wrap }
            }
        }
        TalkLayer { anchors.fill: parent; talk: root.page.talk }
        ScorePanel { anchors.fill: parent; card: root.page.scoreCard; exitAllowed: root.page.hud.isAllowExit; onLeaving: root.page.LeaveTable() }
        BotCardsPanel { anchors.fill: parent; panel: root.page.botCards }
    }
    OfferPanels { anchors.fill: parent; offer: root.page.poolOffer }
    DiscardViewer { anchors.fill: parent; hud: root.page.hud }
    DialogFrame {
        objectName: "gameInfo"
        anchors.fill: parent
        visible: root.page.infoShown
        title: root.page.hud.title
        closable: true
        onClosed: root.page.infoShown = false

        Cells { pairs: true; rowSpacing: 20; texts: root.page.hud.gameDetails }
        LinkButton { objectName: "rulesButton"; anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("How to play"); onClicked: root.page.rulesShown = true }
    }
    DialogFrame {
        objectName: "rulesPanel"
        anchors.fill: parent
        visible: root.page.rulesShown
        title: qsTr("How to play")
        cardWidth: 1700
        closable: true
        onClosed: root.page.rulesShown = false

        Grid {
            columns: 2
            columnSpacing: 40
            rowSpacing: 18

            Repeater {
                model: root.page.hud.rules

                PlainLabel {
                    required property int index
                    required property string modelData

                    width: index % 2 === 0 ? 260 : 1180
                    text: modelData
                    size: Theme.fontSmall
                    bold: index % 2 === 0
                    color: index % 2 === 0 ? Theme.goldLight : Theme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    // Watches every finger without taking it from what lies below.
    Item {
        anchors.fill: parent
        z: 10000

        PointHandler {
            property point last

            target: null
            onActiveChanged: active ? root.page.swipes.Began(point.scenePosition) : root.page.swipes.Ended(last)
            onPointChanged: {
                last = point.scenePosition;
                if (active)
                    root.page.swipes.Moved(last);
            }
        }
    }
}
