// The portrait lobby's five tabs. Tab i is named "portraitTab" + i. The plain layout dims the tabs
// that are off and slides a marker under the one that is on; the animated one lifts it.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Rectangle {
    id: bar

    required property BottomTabRummyportrait tabs
    readonly property real step: width / 5
    readonly property real tabHeight: 210
    // How far its ground reaches on below the tabs, under a bar of the system.
    property real ground: 0

    objectName: "portraitBar"
    height: tabHeight + ground
    color: Theme.well
    border.width: Theme.line
    border.color: Theme.outline

    // The plain layout's marker, moved by the bar's animator from state to state.
    Rectangle {
        id: marker

        y: 0
        width: bar.step - 48
        height: 8
        radius: 4
        visible: !bar.tabs.animated
        color: Theme.gold

        StateGroup {
            state: bar.tabs.animation.state
            states: [
                State { name: "mainmenu"; PropertyChanges { marker.x: 24 } },
                State { name: "shop"; PropertyChanges { marker.x: bar.step + 24 } },
                State { name: "wallet"; PropertyChanges { marker.x: 2 * bar.step + 24 } },
                State { name: "settings"; PropertyChanges { marker.x: 3 * bar.step + 24 } },
                State { name: "profile"; PropertyChanges { marker.x: 4 * bar.step + 24 } }
            ]
            transitions: Transition {
                NumberAnimation { property: "x"; duration: Theme.smooth; easing.type: Easing.OutCubic }
            }
        }
    }

    Row {
        Repeater {
            model: 5

            Pressable {
                id: tab

                required property int index
                readonly property bool on: bar.tabs.buttons[index] ?? false
                readonly property bool lifted: bar.tabs.animated && (bar.tabs.anims[index] ?? false)
                readonly property string clip: bar.tabs.clips[index] ?? ""

                objectName: "portraitTab" + index
                width: bar.step
                height: bar.tabHeight
                text: bar.tabs.names[index]
                Accessible.role: Accessible.PageTab
                Accessible.checked: on
                onClicked: bar.tabs.Choose(index)
                onOnChanged: {
                    offLook.toggleClicked();
                    onLook.toggleClicked();
                }
                // Each tab's animator plays its clip when the tab comes on.
                onClipChanged: if (clip !== "") bounce.restart()

                Item {
                    id: face

                    anchors.fill: parent
                    opacity: bar.tabs.animated ? 1 : (bar.tabs.backgrounds[tab.index] ?? 1)

                    // The animated layout's lift: a gold disc that rises under the tab that is on.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: tab.lifted ? 8 : 60
                        width: 128
                        height: 128
                        radius: 64
                        opacity: tab.lifted ? 1 : 0
                        color: Theme.gold
                        border.width: Theme.line
                        border.color: Theme.goldLight

                        Behavior on y { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
                        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
                    }
                    Item {
                        id: glyph

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: tab.lifted ? 36 : 44
                        width: 72
                        height: 72

                        Behavior on y { NumberAnimation { duration: Theme.smooth } }

                        PortraitToggleGroupFade {
                            id: offLook
                            objectName: "offLook"
                            anchors.fill: parent
                            toggleElement: tab
                            Icon { anchors.fill: parent; icon: bar.tabs.icons[tab.index]; size: 72 }
                        }
                        PortraitToggleGroupFade {
                            id: onLook
                            objectName: "onLook"
                            anchors.fill: parent
                            toggleElement: tab
                            reverse: true
                            Icon { anchors.fill: parent; icon: bar.tabs.icons[tab.index]; tone: tab.lifted ? "dark" : "gold"; size: 72 }
                        }
                    }
                    PlainLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 140
                        visible: bar.tabs.animated || (bar.tabs.labels[tab.index] ?? false)
                        text: tab.text
                        size: Theme.fontCaption
                        bold: tab.on
                        color: tab.on ? Theme.goldLight : Theme.textMuted
                    }
                }

                SequentialAnimation {
                    id: bounce
                    NumberAnimation { target: glyph; property: "scale"; to: 1.2; duration: Theme.quick }
                    NumberAnimation { target: glyph; property: "scale"; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
                }
            }
        }
    }
}
