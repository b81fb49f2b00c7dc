// The stakes of the chosen mode, centred one by one. Stake i is named "stake" + i.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: row

    required property GameTypeSelectionJandrowe lobby
    readonly property ScrollSnapping scroll: lobby.stakes
    readonly property int step: 240
    readonly property real travel: Math.max(1, (scroll.count - 1) * step)

    objectName: "stakeCarousel"
    height: 170

    Item {
        id: strip

        anchors.fill: parent
        anchors.leftMargin: Theme.touch + 16
        anchors.rightMargin: Theme.touch + 16
        clip: true

        DragHandler {
            // Where the finger went down, so that the row follows it from there.
            property real startX: NaN

            target: null
            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return;
                startX = NaN;
                row.scroll.Release();
            }
            onCentroidChanged: {
                if (!active)
                    return;
                const x = strip.mapFromItem(null, centroid.scenePosition).x;
                if (isNaN(startX))
                    startX = centroid.pressPosition.x;
                row.scroll.Drag((startX - x) / row.travel);
            }
        }

        Repeater {
            model: row.lobby.stakeTexts

            Rectangle {
                id: stake

                required property int index
                required property string modelData
                readonly property bool centre: row.scroll.current === index

                objectName: "stake" + index
                x: (strip.width - width) / 2 + index * row.step - row.scroll.value * row.travel
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 150
                radius: Theme.radius
                scale: row.scroll.scales[index] ?? 1
                color: centre ? Theme.raised : Theme.well
                border.width: Theme.line
                border.color: centre ? Theme.gold : Theme.outline

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                PlainLabel {
                    anchors.centerIn: parent
                    text: (row.lobby.mode === 1 ? "" : "₹") + stake.modelData
                    size: Theme.fontLarge
                    bold: true
                    color: stake.centre ? Theme.text : Theme.textFaint
                }
            }
        }
    }
    IconButton {
        objectName: "stakeDown"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Lower stake")
        iconName: "chevron_left"
        enabled: row.scroll.current > 0
        onClicked: row.scroll.ArrowScroll(-1)
    }
    IconButton {
        objectName: "stakeUp"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Higher stake")
        iconName: "chevron_right"
        enabled: row.scroll.current < row.scroll.count - 1
        onClicked: row.scroll.ArrowScroll(1)
    }
}
