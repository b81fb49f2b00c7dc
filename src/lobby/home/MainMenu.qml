pragma ComponentBehavior: Bound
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

    Pressable {
        objectName: "profileButton"
        x: Theme.margin
        y: 32
        width: 760
        height: 120
        text: qsTr("Profile")
        onClicked: root.page.OpenProfile()

        Avatar { source: root.page.picture; tint: root.page.tint }
        PlainLabel {
            objectName: "playerName"
            anchors.fill: parent
            leftPadding: parent.height + Theme.gap
            text: root.page.nickName
            bold: true
            elide: Text.ElideRight
        }
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 400; height: 160; name: "marks/logo" }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 44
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
        IconButton { objectName: "spinWheelButton"; text: qsTr("Spin the wheel"); iconName: "wheel"; primary: true; enabled: root.page.spinReady; onClicked: root.page.OpenSpinWheel() }
        SettingsButton { page: root.page }
        IconButton { objectName: "logoutButton"; text: qsTr("Log out"); iconName: "logout"; onClicked: root.page.LogoutGame() }
    }

    ModeWheel {
        anchors.fill: parent
        anchors.topMargin: 170
        anchors.bottomMargin: 180
        selector: root.page.modes
        onChosen: mode => root.page.OpenMode(mode)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 44
        spacing: Theme.gap

        IconButton {
            objectName: "menuButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Menu")
            iconName: "menu"
            onClicked: root.page.OpenMenu()
        }
        IconButton {
            objectName: "gameOptionButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All games")
            iconName: "cards"
            onClicked: root.page.ShowGameSelectPannel()
        }
        MenuTabBar { tabs: root.page.tabs }
        GameButton { objectName: "walletTab"; width: 360; height: Theme.control + 16; text: qsTr("Wallet"); iconName: "wallet"; onClicked: root.page.ShowWallet() }
    }

    // The games, on a panel that slides in from the left; a tap beside it slides it away.
    InputBlocker {
        visible: root.page.gameOptionActive
        onClicked: root.page.HideGameSelectPannel()
    }
    GameOptionPanel {
        page: root.page
        x: root.page.gameOptionPosition.x
        y: root.page.gameOptionPosition.y
        width: 720
    }

    TouchSparkle { anchors.fill: parent }
}
