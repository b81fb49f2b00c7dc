import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    required property GameModeSelection page
    readonly property var modes: [GameModeSelection.Points, GameModeSelection.Pool, GameModeSelection.Deals]
    readonly property int modeIndex: modes.indexOf(page.mode)

    objectName: "tablePicker"
    title: qsTr("Choose your table")
    onBack: page.OnBack()
    actions: Balance { text: root.page.isCash ? root.page.cash : root.page.chips; cash: root.page.isCash }

    Column {
        id: kind
        width: 860
        spacing: 40

        Segments {
            objectName: "mode"
            width: parent.width
            options: [qsTr("Points"), qsTr("Pool"), qsTr("Deals")]
            current: root.modeIndex
            onChosen: index => root.page.mode = root.modes[index]
        }
        Picture { width: parent.width; height: 540; name: "lobby/" + ["points", "pool", "deals"][root.modeIndex] }
        Segments {
            objectName: "pool"
            visible: root.page.mode === GameModeSelection.Pool
            width: parent.width
            options: [qsTr("101 Pool"), qsTr("201 Pool")]
            current: root.page.poolPoint === 101 ? 0 : 1
            onChosen: index => root.page.poolPoint = [101, 201][index]
        }
    }

    Panel {
        x: kind.width + Theme.margin
        width: parent.width - x
        height: parent.height

        Column {
            id: choices
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 32

            Row {
                spacing: Theme.gap

                Segments {
                    objectName: "money"
                    width: (choices.width - Theme.gap) / 2
                    options: [qsTr("Practice"), qsTr("Cash")]
                    current: root.page.isCash ? 1 : 0
                    onChosen: index => root.page.isCash = index === 1
                }
                Segments {
                    objectName: "seats"
                    width: (choices.width - Theme.gap) / 2
                    options: [qsTr("2 players"), qsTr("6 players")]
                    current: root.page.seats === 2 ? 0 : 1
                    onChosen: index => root.page.seats = [2, 6][index]
                }
            }
            PlainLabel {
                objectName: "stakeText"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Theme.gap
                size: Theme.fontLarge
                bold: true
                text: (root.page.mode === GameModeSelection.Points ? qsTr("Point Value : ") : qsTr("Game Amount : ")) + root.page.stakes[root.page.stakeIndex]
            }
            StakeStrip {
                width: parent.width
                stakes: root.page.stakes
                current: root.page.stakeIndex
                onChosen: index => root.page.stakeIndex = index
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                PlainLabel { height: entry.height; text: qsTr("Entry"); color: Theme.textMuted }
                Amount { id: entry; objectName: "entryAmount"; text: root.page.pointAmount; cash: root.page.isCash }
            }
            GameButton {
                objectName: "playButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                height: 132
                focus: true
                primary: true
                fontSize: Theme.fontLarge
                text: qsTr("Play")
                iconName: "play"
                onClicked: root.page.OnClickPlayButton()
            }
        }
    }
}
