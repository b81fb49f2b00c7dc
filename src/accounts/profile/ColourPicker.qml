// The portrait picker: a colour behind the player's figure, and the name at the table.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

DialogFrame {
    id: dialog

    required property AvatharPortrait page

    objectName: "avatarPicker"
    title: qsTr("Colour and name")
    cardWidth: 960
    closable: true
    onClosed: page.HideMe()

    Avatar {
        objectName: "colourSample"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 240
        tint: dialog.page.sample
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 6
        spacing: Theme.gap

        Repeater {
            model: dialog.page.colours

            Pressable {
                id: choice

                required property int index
                required property string modelData
                readonly property bool on: index === dialog.page.selectedIndex

                objectName: "colour" + index
                width: 120
                height: 120
                radius: width / 2
                text: qsTr("Colour %1").arg(index + 1)
                onClicked: dialog.page.SelectPicture(index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: choice.on ? 0 : 12
                    radius: width / 2
                    color: choice.modelData
                    border.width: choice.on ? 8 : Theme.line
                    border.color: choice.on ? Theme.gold : Theme.outline
                }
            }
        }
    }
    FormField {
        objectName: "nameField"
        width: parent.width
        label: qsTr("Name at the table")
        text: dialog.page.playerName
        onEdited: text => dialog.page.playerName = text
        onAccepted: dialog.page.SetProfilePicture()
    }
    DialogButtons {
        objectName: "avatar"
        positive: qsTr("Save")
        onAccepted: dialog.page.SetProfilePicture()
    }
}
