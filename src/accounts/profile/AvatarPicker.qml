pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

DialogFrame {
    id: dialog

    required property AvatharHandelar page

    objectName: "avatarPicker"
    title: qsTr("Picture and name")
    cardWidth: 1240
    closable: true
    onClosed: page.HideMe()

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        // Four to a row on an upright screen.
        columns: dialog.width < dialog.cardWidth + 2 * Theme.margin ? 4 : 6
        spacing: Theme.gap

        Repeater {
            model: dialog.page.count

            Pressable {
                id: choice

                required property int index
                readonly property bool on: index === dialog.page.selectedIndex

                objectName: "avatar" + index
                width: 168
                height: 168
                text: qsTr("Picture %1").arg(index + 1)
                onClicked: dialog.page.SelectPicture(index)

                Avatar {
                    size: choice.width
                    scale: choice.on ? 1.08 : 0.88
                    source: Theme.picture("avatars/" + choice.index)
                    ring: choice.on ? Theme.gold : Theme.outline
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
