// The game-option panel: a button for each game, each of which closes the panel and opens the
// tables of its game. The screen that holds it moves it in and out.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Panel {
    id: panel

    required property MainMenuHandler page

    objectName: "gameOption"
    visible: page.gameOptionActive
    height: column.y + column.height + Theme.margin

    PlainLabel { x: Theme.margin; y: Theme.margin; height: Theme.touch; text: qsTr("All games"); size: Theme.fontTitle; bold: true }
    IconButton {
        objectName: "gameOptionClose"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin
        text: qsTr("Close")
        iconName: "close"
        onClicked: panel.page.HideGameSelectPannel()
    }
    Column {
        id: column

        x: Theme.margin
        y: Theme.margin + Theme.touch + Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Repeater {
            model: [
                { name: "pointsOption", text: qsTr("Points rummy"), mode: GameModeSelection.Points },
                { name: "poolOption", text: qsTr("Pool rummy"), mode: GameModeSelection.Pool },
                { name: "dealsOption", text: qsTr("Deals rummy"), mode: GameModeSelection.Deals },
                { name: "practiceOption", text: qsTr("Practice tables"), mode: 0 }
            ]

            GameButton {
                id: option

                required property var modelData

                objectName: modelData.name
                width: column.width
                text: modelData.text
                iconName: modelData.mode === 0 ? "cards" : "play"
                onClicked: {
                    panel.page.HideGameSelectPannel();
                    if (option.modelData.mode === 0)
                        panel.page.OpenPractice();
                    else
                        panel.page.OpenMode(option.modelData.mode);
                }
            }
        }
    }
}
