// The lobby's tab bar. Tab i is named "tab" + i.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Rectangle {
    id: bar

    required property MenuTab tabs
    readonly property var names: [qsTr("Home"), qsTr("Add cash"), qsTr("Withdraw"), qsTr("Profile")]
    readonly property var icons: ["home", "deposit", "withdraw", "person"]

    objectName: "menuTab"
    width: 1640
    height: Theme.control + 16
    radius: Theme.radius
    color: Theme.well
    border.width: Theme.line
    border.color: Theme.outline

    // The mark of the tab that is on moves to it.
    Rectangle {
        id: mark

        width: bar.width / bar.names.length - 16
        height: bar.height - 16
        radius: bar.radius - 6
        color: Theme.raised
        border.width: Theme.line
        border.color: Theme.gold

        Behavior on x { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutQuad } }
    }
    // Never without a target: without one the place would be read from the mark that it moves.
    // Before the tabs are made, the bar's corner is the first tab's place.
    VariationPopUpPosition {
        item: mark
        target: (tabRow.count > 0 ? tabRow.itemAt(bar.tabs.current) : null) ?? bar
        offsetX: 8
        offsetY: 8
    }

    Row {
        Repeater {
            id: tabRow

            model: bar.names.length

            Pressable {
                id: tab

                required property int index
                readonly property bool on: index === bar.tabs.current

                objectName: "tab" + index
                width: bar.width / bar.names.length
                height: bar.height
                text: bar.names[index]
                Accessible.role: Accessible.PageTab
                Accessible.checked: on
                onClicked: bar.tabs.Choose(index)

                Row {
                    anchors.centerIn: parent
                    spacing: 18

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: bar.icons[tab.index]
                        tone: tab.on ? "gold" : ""
                        size: Theme.fontBody * 1.25
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.text
                        bold: true
                        color: tab.on ? Theme.goldLight : Theme.textMuted
                    }
                }
            }
        }
    }
}
