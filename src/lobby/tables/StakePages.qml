// The stakes as whole pages, one in view, with arrows at its sides that step from page to page.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: pages

    required property AmountSelectionSlider slider
    required property var stakes
    required property var entries
    required property string caption
    required property bool cash
    readonly property int pitch: 1390

    height: 190

    IconButton {
        objectName: "previousStakePage"
        anchors.verticalCenter: parent.verticalCenter
        enabled: pages.slider.leftEnabled
        flat: true
        text: qsTr("Previous stake")
        iconName: "chevron_left"
        onClicked: pages.slider.OnLeftArrow()
    }

    Item {
        id: view

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.touch
        height: parent.height
        clip: true

        Row {
            x: (view.width - pages.pitch) / 2 + pages.slider.panelX

            Behavior on x { NumberAnimation { duration: Math.round(pages.slider.panelSeconds * 1000); easing.type: Easing.OutQuad } }

            Repeater {
                model: pages.stakes.length

                Column {
                    id: page

                    required property int index
                    readonly property bool current: index === pages.slider.index

                    width: pages.pitch
                    spacing: 18

                    PlainLabel {
                        objectName: page.current ? "stakeText" : "stakeText" + page.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.fontLarge
                        bold: true
                        text: pages.caption + pages.stakes[page.index]
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        PlainLabel { height: entry.height; text: qsTr("Entry"); color: Theme.textMuted }
                        Amount {
                            id: entry

                            objectName: page.current ? "entryAmount" : "entryAmount" + page.index
                            text: String(pages.entries[page.index] ?? "")
                            cash: pages.cash
                        }
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "nextStakePage"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: pages.slider.rightEnabled
        flat: true
        text: qsTr("Next stake")
        iconName: "chevron_right"
        onClicked: pages.slider.OnRightArrow()
    }
}
