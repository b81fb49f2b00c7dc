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
    slides: true
    popMs: Math.round(page.slideSeconds * 1000)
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
        Item {
            width: parent.width
            height: Theme.touch
            opacity: dialog.page.sound ? 1 : Theme.disabledOpacity

            Row {
                objectName: "volumeSegments"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Repeater {
                    model: dialog.page.segments

                    Rectangle {
                        required property int index
                        required property bool modelData

                        objectName: "segment" + index
                        anchors.bottom: parent.bottom
                        width: 22
                        height: 24 + 7 * index
                        radius: 5
                        color: modelData ? Theme.gold : Theme.well
                        border.width: Theme.line
                        border.color: modelData ? Theme.goldLight : Theme.outline
                    }
                }
            }
            GameSlider {
                objectName: "volumeSlider"
                x: 300
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                enabled: dialog.page.sound
                value: dialog.page.volume
                Accessible.name: qsTr("Volume")
                onMoved: dialog.page.volume = value
            }
        }
        SwitchField {
            objectName: "vibrateToggle"
            width: parent.width
            text: qsTr("Vibration")
            iconName: "vibrate"
            on: dialog.page.vibrate
            onClicked: dialog.page.vibrate = !on
        }
        SwitchField {
            objectName: "tabAnimationToggle"
            width: parent.width
            visible: dialog.page.tabBar !== null
            text: qsTr("Money tabs, animated")
            iconName: "wallet"
            on: dialog.page.tabBar?.animated ?? false
            onClicked: dialog.page.tabBar.animated = !on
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
                onClicked: {
                    switch (index) {
                    case SettingsHandler.HowToPlay:
                        return dialog.page.OpenLearnMoreLink();
                    case SettingsHandler.ContactUs:
                        return dialog.page.OpenContactUs();
                    case SettingsHandler.Terms:
                        return dialog.page.OpenTermsLink();
                    case SettingsHandler.Privacy:
                        return dialog.page.OpenPrivacyLink();
                    case SettingsHandler.Refund:
                        return dialog.page.OpenReFundLink();
                    }
                }
            }
        }
    }
}
