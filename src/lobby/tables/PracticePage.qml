import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    required property PracticeHandler page
    readonly property RummySelectionHandler mode: page.current

    objectName: "practicePage"
    title: qsTr("Practice tables")
    onBack: page.OnBack()
    actions: Balance { objectName: "chip"; text: root.page.chips }

    ModeColumn {
        id: kind
        mode: root.mode.mode
        poolPoint: root.mode.poolPoint
        onModeChosen: mode => root.page.ShowMode(mode)
        onPoolPointChosen: points => root.mode.poolPoint = points
    }
    TableChoices {
        x: kind.width + Theme.margin
        width: parent.width - x
        height: parent.height
        moneyShown: false
        slider: root.mode.strip
        stakes: root.mode.stakes
        stakeIndex: root.mode.currentPos
        seats: root.mode.seats
        caption: root.mode.mode === GameModeSelection.Points ? qsTr("Point Value : ") : qsTr("Game Amount : ")
        entry: root.mode.pointAmount
        cash: false
        onSeatsChosen: seats => root.mode.seats = seats
        onStakeChosen: position => root.mode.OnSliderValueChanged(position)
        onPlay: root.mode.OnClickPlayButton()
    }
}
