// The chat panel, the emoji picker that a tap on a player opens, and the emoji in flight.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: social

    required property TableTalk talk
    // The strip at the bottom that the chat panel leaves free: by default the hand's buttons, which
    // stay in reach while the chat is open.
    property real bottomInset: height - TableLayout.buttonsTop

    clip: chat.visible

    Component { id: thrown; ThrownEmoji {} }
    Connections {
        target: social.talk

        function onEmojiThrown(kind: string, emojiIndex: int, from: point, to: point) {
            thrown.createObject(social, { kind, emojiIndex, from, to });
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
        y: social.talk.chatShown ? Theme.gap : -1800
        width: 760
        height: parent.height - 2 * Theme.gap - social.bottomInset
        visible: y + height > 0

        Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

        InputBlocker {}
        PlainLabel { x: 40; height: 120; text: qsTr("Chat"); size: Theme.fontLarge; bold: true; color: Theme.goldLight }
        IconButton { objectName: "closeChat"; x: parent.width - 112; y: 12; flat: true; iconName: "close"; text: qsTr("Close"); onClicked: social.talk.chatShown = false }
        EmptyState { id: empty; anchors.centerIn: lines; visible: lines.count === 0 && lines.height >= empty.height; picture: "lobby/empty_chat"; text: qsTr("No messages yet") }
        ScrollList {
            id: lines
            x: 40
            y: 120
            width: parent.width - 2 * x
            height: (quick.visible ? quick.y : field.y) - y - Theme.gap
            spacing: 16
            verticalLayoutDirection: ListView.BottomToTop
            model: social.talk.lines
            delegate: ChatListItemRow {
                required property string modelData

                width: lines.width
                height: label.implicitHeight
                visible: false
                Component.onCompleted: ShowText(modelData)

                PlainLabel {
                    id: label

                    width: parent.width
                    size: Theme.fontSmall
                    wrapMode: Text.Wrap
                }
            }
        }
        // One row that scrolls sideways, so that the lines keep their room.
        ListView {
            id: quick

            objectName: "quickMessages"
            x: 40
            y: field.y - height - Theme.gap
            width: parent.width - 2 * x
            height: Theme.control
            orientation: ListView.Horizontal
            spacing: Theme.gap
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            visible: count > 0
            model: social.talk.quickMessages
            delegate: GameButton {
                required property int index
                required property string modelData

                objectName: "quickMessage" + index
                text: modelData
                onClicked: social.talk.SendChatMessage(index)
            }
        }
        FormField {
            id: field
            objectName: "chatField"
            x: 40
            y: parent.height - height - 32
            width: parent.width - 200
            label: qsTr("Message")
            maximumLength: social.talk.characterLimit > 0 ? social.talk.characterLimit : 120
            onEdited: typed => field.text = typed
            onAccepted: chat.send()

            PlainLabel {
                objectName: "charactersLeft"
                height: Theme.touch
                rightPadding: 28
                visible: social.talk.characterLimit > 0
                verticalAlignment: Text.AlignVCenter
                text: social.talk.characterLimit - field.text.length
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }
        IconButton {
            objectName: "sendChat"
            x: parent.width - 136
            anchors.bottom: field.bottom
            opacity: social.talk.characterLimit > 0 && field.text === "" ? 0.5 : 1
            primary: true
            iconName: "send"
            text: qsTr("Send")
            onClicked: chat.send()
        }
    }

    DialogFrame {
        objectName: "emojiPicker"
        anchors.fill: parent
        visible: social.talk.target !== ""
        title: qsTr("Throw something")
        cardWidth: 1300
        closable: true
        onClosed: social.talk.target = ""
        onVisibleChanged: if (visible) social.talk.emojiPages.SetPage(0)

        Item {
            id: picker

            readonly property EmojiPages pages: social.talk.emojiPages

            width: pages.pageWidth + 2 * Theme.touch
            height: 420

            Item {
                objectName: "emojiPages"
                x: Theme.touch
                width: picker.pages.pageWidth
                height: 380
                clip: true

                Row {
                    x: picker.pages.shift

                    Repeater {
                        model: picker.pages.count

                        Item {
                            id: page

                            required property int index

                            width: picker.pages.pageWidth
                            height: 380

                            Grid {
                                anchors.centerIn: parent
                                columns: 4
                                spacing: 36

                                Repeater {
                                    model: social.talk.EmojiPage(page.index)

                                    Pressable {
                                        id: choice

                                        required property int index
                                        required property string modelData
                                        readonly property int number: page.index * social.talk.emojiPerPage + index

                                        objectName: "emoji" + number
                                        width: 168
                                        height: 168
                                        text: modelData.replace("_", " ")
                                        onClicked: social.talk.SendEmoji(number)

                                        Picture { anchors.fill: parent; anchors.margins: 8; name: "emoji/" + choice.modelData }
                                    }
                                }
                            }
                        }
                    }
                }
                DragHandler {
                    target: null
                    yAxis.enabled: false
                    onActiveChanged: active ? picker.pages.BeginDrag() : picker.pages.EndDrag()
                    onTranslationChanged: if (active) picker.pages.DragTo(translation.x)
                }
            }
            IconButton {
                objectName: "previousEmoji"
                y: 190 - height / 2
                flat: true
                enabled: picker.pages.selected > 0
                iconName: "chevron_left"
                text: qsTr("Previous page")
                onClicked: picker.pages.PreviousScreen()
            }
            IconButton {
                objectName: "nextEmoji"
                x: parent.width - width
                y: 190 - height / 2
                flat: true
                enabled: picker.pages.selected < picker.pages.count - 1
                iconName: "chevron_right"
                text: qsTr("Next page")
                onClicked: picker.pages.NextScreen()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 20

                Repeater {
                    model: picker.pages.count

                    Rectangle {
                        required property int index

                        width: index === picker.pages.selected ? 44 : 18
                        height: 18
                        radius: 9
                        color: index === picker.pages.selected ? Theme.gold : Theme.outline

                        Behavior on width { NumberAnimation { duration: Theme.quick } }
                    }
                }
            }
        }
    }
}
