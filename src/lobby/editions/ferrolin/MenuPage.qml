pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    required property MenuPanelFerrolin page
    readonly property ScrollFerrolin scroll: page.scroll
    readonly property int entryHeight: 124
    // The entries close up to fit the page, down to a gap of 12.
    readonly property real step: Math.max(entryHeight + 12, Math.min(204, (strip.height - entryHeight) / Math.max(1, page.entries.length - 1)))
    // A drag moves the list by as much as the finger, at the widest spacing.
    readonly property real dragTravel: (page.entries.length - 1) * 204
    // How far the list reaches past the page: the first entry rests at the top, the last at the
    // foot, and any other in between.
    readonly property real travel: Math.max(0, (page.entries.length - 1) * step + entryHeight - strip.height)

    objectName: "menuPage"
    title: qsTr("Menu")
    onBack: page.OnBack()

    Item {
        id: strip

        objectName: "menuList"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1400
        height: parent.height
        clip: true

        DragHandler {
            id: drag

            // Where the drag began, in the strip's units, which the window scales.
            property real startY: NaN

            target: null
            xAxis.enabled: false
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: {
                if (active)
                    return;
                startY = NaN;
                root.scroll.Release();
            }
            onCentroidChanged: {
                if (!active)
                    return;
                const y = strip.mapFromItem(null, centroid.scenePosition).y;
                if (isNaN(startY))
                    startY = y;
                root.scroll.Drag((startY - y) / root.dragTravel);
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            // A notch for each entry; a touch pad's smaller steps move one at a time.
            onWheel: event => {
                const notches = Math.round(-event.angleDelta.y / 120);
                root.scroll.ScrollBy(notches !== 0 ? notches : (event.angleDelta.y < 0 ? 1 : -1));
            }
        }

        Repeater {
            model: root.page.entries

            Pressable {
                id: entry

                required property int index
                required property var modelData
                readonly property bool centre: root.scroll.current === index

                objectName: "menuEntry" + index
                x: (strip.width - width) / 2
                y: index * root.step - root.scroll.value * root.travel
                width: 1200 * (root.scroll.scales[index] ?? 1)
                height: root.entryHeight
                text: modelData.title
                onClicked: root.page.Choose(index)

                background: Rectangle {
                    radius: Theme.radiusLarge
                    border.width: Theme.line
                    border.color: entry.centre ? Theme.gold : Theme.outline
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(entry.centre ? Theme.raised : Theme.panel, 1.2) }
                        GradientStop { position: 1; color: entry.centre ? Theme.raised : Theme.panel }
                    }
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 56
                    spacing: 44

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: entry.modelData.icon
                        tone: entry.centre ? "gold" : ""
                        size: 84
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        PlainLabel { text: entry.modelData.title; size: Theme.fontLarge; bold: true }
                        PlainLabel { text: entry.modelData.note; color: Theme.textMuted; size: Theme.fontSmall }
                    }
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 48
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.centre
                    icon: "chevron_right"
                    tone: "gold"
                    size: Theme.icon
                }
            }
        }
    }
}
