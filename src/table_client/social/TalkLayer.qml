// The chat panel, the emoji picker that a tap on a player opens, and the emoji in flight.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: social

    required property TableTalk talk

    clip: chat.visible

    Component { id: thrown; ThrownEmoji {} }
    Connections {
        target: social.talk

        function onEmojiThrown(kind: string, from: point, to: point) {
            thrown.createObject(social, { kind, from, to });
        }
    }

    Panel {
        id: chat

        function send() {
            social.talk.Say(field.text);
            field.text = "";
        }

        objectName: "chatPanel"
        x: parent.width - width - Theme.gap
        y: social.talk.chatShown ? Theme.gap : 1800
        width: 760
        height: parent.height - 2 * Theme.gap
        visible: y < parent.height

        Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

        InputBlocker {}
        PlainLabel { x: 40; height: 120; text: qsTr("Chat"); size: Theme.fontLarge; bold: true; color: Theme.goldLight }
        IconButton { objectName: "closeChat"; x: parent.width - 112; y: 12; flat: true; iconName: "close"; text: qsTr("Close"); onClicked: social.talk.chatShown = false }
        EmptyState { anchors.centerIn: lines; visible: lines.count === 0; picture: "lobby/empty_chat"; text: qsTr("No messages yet") }
        ScrollList {
            id: lines
            x: 40
            y: 120
            width: parent.width - 2 * x
            height: field.y - y - Theme.gap
            spacing: 16
            verticalLayoutDirection: ListView.BottomToTop
            model: social.talk.lines
            delegate: PlainLabel {
                required property string modelData

                width: lines.width
                text: modelData
                size: Theme.fontSmall
                wrapMode: Text.Wrap
            }
        }
        FormField {
            id: field
            objectName: "chatField"
            x: 40
            y: parent.height - height - 32
            width: parent.width - 200
            label: qsTr("Message")
            maximumLength: 120
            onEdited: typed => field.text = typed
            onAccepted: chat.send()
        }
        IconButton { objectName: "sendChat"; x: parent.width - 136; anchors.bottom: field.bottom; primary: true; iconName: "send"; text: qsTr("Send"); onClicked: chat.send() }
    }

    DialogFrame {
        objectName: "emojiPicker"
        anchors.fill: parent
        visible: social.talk.target !== ""
        title: qsTr("Throw something")
        cardWidth: 1300
        closable: true
        onClosed: social.talk.target = ""

        Grid {
            columns: 7
            spacing: 20

            Repeater {
                model: social.talk.emojiLibrary

                Pressable {
                    id: choice

                    required property int index
                    required property string modelData

                    objectName: "emoji" + index
                    width: 150
                    height: 150
                    text: modelData.replace("_", " ")
                    onClicked: social.talk.SendEmoji(index)

                    Picture { anchors.fill: parent; name: "emoji/" + choice.modelData }
                }
            }
        }
    }
}
