// The computer players' hands, on a panel that slides up from below the table.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: holder

    required property BotCardsPannel panel

    objectName: "botCardsLayer"
    clip: true

    IconButton {
        objectName: "botCardsButton"
        // In the margin that the score card leaves beside it.
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        visible: holder.panel.BotcardHolder.length > 0 && !holder.panel.open
        iconName: "robot"
        text: qsTr("Computer players' cards")
        onClicked: holder.panel.ShowWindow()
    }
    Panel {
        objectName: "botCardsPanel"
        x: (holder.width - width) / 2 + holder.panel.position.x
        y: holder.height - height - 24 + holder.panel.position.y
        visible: y < holder.height
        width: 1500
        height: column.height + 48
        border.color: Theme.gold

        InputBlocker {}
        Column {
            id: column
            x: 32
            y: 24
            width: parent.width - 2 * x
            spacing: 16

            Item {
                width: parent.width
                height: 96

                PlainLabel { height: parent.height; text: qsTr("Computer players' cards"); size: Theme.fontLarge; bold: true; color: Theme.goldLight }
                IconButton { objectName: "botCardsClose"; anchors.right: parent.right; iconName: "close"; text: qsTr("Close"); onClicked: holder.panel.HideWindow() }
            }
            Repeater {
                model: holder.panel.BotcardHolder

                Row {
                    id: hand

                    required property var modelData

                    objectName: "botHand"
                    spacing: 24

                    PlainLabel { width: 300; height: 112; text: hand.modelData.name; bold: true; elide: Text.ElideRight }
                    Repeater {
                        model: hand.modelData.groups

                        Row {
                            id: group

                            required property var modelData

                            spacing: -40

                            Repeater {
                                model: group.modelData

                                CardDesign {
                                    required property var modelData

                                    objectName: "botCard"
                                    width: 80
                                    height: 112
                                    face: modelData
                                }
                            }
                        }
                    }
                }
            }
            PlainLabel {
                visible: holder.panel.BotcardHolder.length === 0
                text: qsTr("The computer players' cards show once the round is over.")
                color: Theme.textMuted
            }
        }
    }
}
