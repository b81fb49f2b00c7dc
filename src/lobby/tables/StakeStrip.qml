// A sliding row of stakes with the chosen one in the middle.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: strip

    required property AmountSelectionSlider slider
    // An edition's copy of the strip, stepped under its own names.
    readonly property GameModeControllerLumaq lumaq: slider as GameModeControllerLumaq
    property var stakes: []
    readonly property int current: slider.index
    readonly property int pitch: 250  // As the strip's label pitch.
    readonly property int steps: Math.round(slider.time * 1000)

    // A stake pressed in the row.
    signal chosen(int index)

    height: 210

    IconButton {
        objectName: "reduceValueButton"
        anchors.verticalCenter: parent.verticalCenter
        enabled: strip.lumaq ? strip.lumaq.leftBtn : strip.slider.minusEnabled
        text: qsTr("Lower stake")
        iconName: "minus"
        onClicked: strip.lumaq ? strip.lumaq.OnLeftBtnPressed() : strip.slider.OnMinusButtonPressed()
    }

    Item {
        anchors.centerIn: parent
        width: 3 * strip.pitch
        height: parent.height
        clip: true

        Row {
            x: (parent.width - strip.pitch) / 2 + strip.slider.labelX

            Behavior on x { NumberAnimation { duration: strip.steps; easing.type: Easing.OutQuad } }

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

                    Behavior on scale { NumberAnimation { duration: strip.steps } }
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
        enabled: (strip.lumaq ? strip.lumaq.rightBtn : strip.slider.plusEnabled) && strip.stakes.length > 0
        text: qsTr("Higher stake")
        iconName: "plus"
        onClicked: strip.lumaq ? strip.lumaq.OnRightBtnPressed() : strip.slider.OnPlusButtonPressed()
    }
}
