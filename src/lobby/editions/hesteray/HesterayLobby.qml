// The portrait lobby: the player and their balances above, the modes on a wheel, and room at the
// foot for the tab bar.
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: root

    required property MainMenuHandler page

    objectName: "mainMenu"
    focus: true
    Keys.onLeftPressed: page.modes.OnclickLeftArrow()
    Keys.onRightPressed: page.modes.OnclickRightArrow()

    Backdrop {}

    // The ground reaches under the system's bars; all else keeps clear of them. Where they take
    // some of the height, the gaps above and below the wheel give it up.
    Safearea {
        id: safe

        Row {
            x: Theme.margin
            y: 48
            spacing: Theme.gap

            Avatar { size: 132; source: root.page.picture }
            PlainLabel {
                objectName: "playerName"
                width: 540
                height: 132
                text: root.page.nickName
                size: Theme.fontLarge
                bold: true
                elide: Text.ElideRight
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 66
            spacing: Theme.gap

            IconButton { objectName: "gameOptionButton"; text: qsTr("All games"); iconName: "cards"; onClicked: root.page.ShowGameSelectPannel() }
            IconButton { objectName: "logoutButton"; text: qsTr("Log out"); iconName: "logout"; onClicked: root.page.LogoutGame() }
        }

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 230; width: 600; height: 240; name: "marks/logo" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 510
            spacing: Theme.gap

            Pressable {
                objectName: "practiceButton"
                width: chips.width
                height: chips.height
                radius: height / 2
                text: qsTr("Practice tables")
                onClicked: root.page.OpenPractice()

                Balance { id: chips; objectName: "chipBalance"; text: root.page.chips }
            }
            Balance { objectName: "cashBalance"; text: root.page.cash; cash: true; shines: true }
        }

        ModeWheel {
            anchors.left: parent.left
            anchors.right: parent.right
            y: 680 - safe.lost / 2
            height: 1000
            selector: root.page.modes
            onChosen: mode => root.page.OpenMode(mode)
        }

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1650 - safe.lost / 2
            text: qsTr("Swipe to choose a game")
            size: Theme.fontSmall
            color: Theme.textMuted
        }
        GameButton {
            id: practice

            objectName: "practiceTablesButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1800 - safe.lost / 2
            width: 640
            text: qsTr("Practice tables")
            iconName: "cards"
            onClicked: root.page.OpenPractice()
        }
        // Below the bar of tabs that lies over the lobby's foot, which the panel stops above.
        GameOptionSheet {
            page: root.page
            foot: practice
            footY: 1800 - safe.lost / 2
            restsAt: height - Theme.tabBar - Theme.gap
        }
    }

    TouchSparkle { anchors.fill: parent }
}
