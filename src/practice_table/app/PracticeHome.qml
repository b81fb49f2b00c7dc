// The practice app's main menu.
import QtQuick
import Rummy.Theme
import Rummy.Practice

Item {
    id: root

    required property PracticeMenu page

    objectName: "practiceMenu"

    Backdrop {}

    PlainLabel {
        objectName: "playerName"
        x: Theme.margin
        y: 52
        width: 900
        text: root.page.name
        size: Theme.fontTitle
        bold: true
        elide: Text.ElideRight
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 44
        spacing: Theme.gap

        Rectangle {
            width: chips.width + Theme.margin + Theme.gap
            height: Theme.touch
            radius: height / 2
            color: Theme.glass
            border.width: Theme.line
            border.color: Theme.outline

            Amount { id: chips; objectName: "chipBalance"; anchors.centerIn: parent; text: root.page.chips }
        }
        IconButton { objectName: "logoutButton"; text: qsTr("Log out"); iconName: "logout"; onClicked: root.page.LogOut() }
        IconButton { objectName: "quitButton"; text: qsTr("Quit"); iconName: "exit"; onClicked: root.page.QuitGame() }
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 200; width: 600; height: 240; name: "marks/logo" }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 120
        spacing: Theme.gap

        GameButton { objectName: "playButton"; width: 760; primary: true; text: qsTr("Play Points rummy"); onClicked: root.page.JoinPointRummy() }
        PlainLabel { width: 760; text: qsTr("Up to five players; a computer player joins if you wait alone."); size: Theme.fontCaption; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            SwitchField { objectName: "soundToggle"; width: 400; text: qsTr("Sound"); iconName: on ? "sound_on" : "sound_off"; on: root.page.sound; onClicked: root.page.sound = !on }
            SwitchField { objectName: "vibrateToggle"; width: 400; text: qsTr("Vibration"); iconName: "vibrate"; on: root.page.vibrate; onClicked: root.page.vibrate = !on }
        }
    }
}
