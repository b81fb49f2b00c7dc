// A sliding row of stakes with the chosen one in the middle.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme

Item {
    id: strip

    property var stakes: []
    property int current
    readonly property int pitch: 250

    signal chosen(int index)

    height: 210

    IconButton {
        objectName: "reduceValueButton"
        anchors.verticalCenter: parent.verticalCenter
        enabled: strip.current > 0
        text: qsTr("Lower stake")
        iconName: "minus"
        onClicked: strip.chosen(strip.current - 1)
    }

    Item {
        anchors.centerIn: parent
        width: strip.width - 2 * (Theme.touch + Theme.gap)
        height: parent.height
        clip: true

        Row {
            x: (parent.width - strip.pitch) / 2 - strip.pitch * strip.current

            Behavior on x { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutQuad } }

            Repeater {
                model: strip.stakes.length

                Pressable {
                    id: stake

                    required property int index

                    objectName: "stake" + index
                    width: strip.pitch
                    height: strip.height
                    text: strip.stakes[index]
                    focusPolicy: Qt.NoFocus
                    scale: index === strip.current ? 1 : 0.5
                    opacity: scale
                    onClicked: strip.chosen(index)

                    Picture { anchors.fill: parent; name: "lobby/chip_" + ["blue", "green", "red", "purple", "orange", "black"][stake.index % 6] }
                    PlainLabel { anchors.centerIn: parent; text: stake.text; size: Theme.fontLarge; bold: true }
                }
            }
        }
    }

    IconButton {
        objectName: "addValueButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: strip.current < strip.stakes.length - 1
        text: qsTr("Higher stake")
        iconName: "plus"
        onClicked: strip.chosen(strip.current + 1)
    }
}
