// The foot of the portrait lobby: profile, bank and settings. Tab i is named "hesterayTab" + i.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: root

    required property HesterayTabsHandler page
    readonly property var names: [qsTr("Profile"), qsTr("Bank"), qsTr("Settings")]
    // The six pictures of the bar: the three icons lit, then the same unlit.
    readonly property var pics: ["person", "bank", "settings", "person", "bank", "settings"]

    objectName: "hesterayTabs"
    transform: Translate {
        x: root.page.place.x
        y: root.page.place.y

        Behavior on x { NumberAnimation { duration: Math.round(root.page.slideSeconds * 1000) } }
        Behavior on y { NumberAnimation { duration: Math.round(root.page.slideSeconds * 1000) } }
    }

    // Above the bar of the system, where a phone has one; its ground reaches on under that bar.
    Safearea {
        id: safe

        Rectangle {
            objectName: "hesterayBar"
            y: parent.height - Theme.tabBar
            width: parent.width
            height: Theme.tabBar + safe.below
            color: Theme.well

            Rectangle { width: parent.width; height: Theme.line; color: Theme.outline }
            InputBlocker {}

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (Theme.tabBar - height) / 2

                Repeater {
                    model: root.names.length

                    Pressable {
                        id: tab

                        required property int index
                        readonly property int pic: root.page.icons[index]
                        readonly property bool lit: pic < 3

                        objectName: "hesterayTab" + index
                        width: root.width / root.names.length
                        height: Theme.tabBar - 2 * Theme.gap
                        text: root.names[index]
                        Accessible.role: Accessible.PageTab
                        Accessible.checked: lit
                        onClicked: [root.page.EnableProfileTab, root.page.EnablebankTab, root.page.EnablesettingsTab][index]()

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            width: 140
                            height: Theme.line * 2
                            radius: height / 2
                            visible: tab.lit
                            color: Theme.gold
                        }
                        Column {
                            anchors.centerIn: parent
                            spacing: 10

                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                icon: root.pics[tab.pic]
                                tone: tab.lit ? "gold" : ""
                                size: 68
                                opacity: tab.lit ? 1 : 0.7
                            }
                            PlainLabel {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: tab.text
                                size: Theme.fontSmall
                                bold: tab.lit
                                color: tab.lit ? Theme.goldLight : Theme.textMuted
                            }
                        }
                    }
                }
            }
        }
    }
}
