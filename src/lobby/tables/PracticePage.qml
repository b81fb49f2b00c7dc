import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    // Upright, the mode stands above the choices instead of beside them.
    readonly property bool upright: height > width

    required property PracticeHandler page
    readonly property RummySelectionHandler mode: page.current

    objectName: "practicePage"
    title: qsTr("Practice tables")
    onBack: page.OnBack()
    actions: Balance { objectName: "chip"; text: root.page.chips }

    ModeColumn {
        id: kind
        width: root.upright ? parent.width : 860
        mode: root.mode.mode
        poolPoint: root.mode.poolPoint
        onModeChosen: mode => root.page.ShowMode(mode)
        onPoolPointChosen: points => root.mode.poolPoint = points
    }
    TableChoices {
        id: choices

        x: root.upright ? 0 : kind.width + Theme.margin
        y: root.upright ? kind.height + Theme.margin : 0
        width: parent.width - x
        height: parent.height - y
        moneyShown: false
        slider: root.mode.strip
        stakes: root.mode.stakes
        stakeIndex: root.mode.currentPos
        seats: root.mode.seats
        caption: root.mode.gameAmountTxt
        entries: root.mode.entries
        cash: false
        onSeatsChosen: seats => root.mode.seats = seats
        onStakeChosen: position => root.mode.OnSliderValueChanged(position)
        onPlay: root.mode.OnClickPlayButton()
    }
    Connections {
        target: root.mode
        function onRefused() { choices.refuse(); }
    }
}
