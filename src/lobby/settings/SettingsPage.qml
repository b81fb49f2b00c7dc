pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

DialogFrame {
    id: dialog

    required property SettingsHandler page

    objectName: "settingsPage"
    title: qsTr("Settings")
    closable: true
    onClosed: page.HideMe()

    Column {
        width: parent.width
        spacing: 12

        SwitchField {
            objectName: "soundToggle"
            width: parent.width
            text: qsTr("Sound")
            iconName: on ? "sound_on" : "sound_off"
            on: dialog.page.sound
            onClicked: dialog.page.sound = !on
        }
        GameSlider {
            objectName: "volumeSlider"
            width: parent.width
            enabled: dialog.page.sound
            value: dialog.page.volume
            Accessible.name: qsTr("Volume")
            onMoved: dialog.page.volume = value
        }
        SwitchField {
            objectName: "vibrateToggle"
            width: parent.width
            text: qsTr("Vibration")
            iconName: "vibrate"
            on: dialog.page.vibrate
            onClicked: dialog.page.vibrate = !on
        }
    }
    Flow {
        width: parent.width
        spacing: Theme.gap

        Repeater {
            // In the order of SettingsHandler.Link.
            model: [qsTr("How to play"), qsTr("Contact us"), qsTr("Terms"), qsTr("Privacy"), qsTr("Refunds")]

            GameButton {
                required property int index
                required property string modelData

                objectName: "link" + index
                width: index === SettingsHandler.HowToPlay ? dialog.contentWidth : (dialog.contentWidth - Theme.gap) / 2
                text: modelData
                onClicked: dialog.page.OpenLink(index)
            }
        }
    }
}
