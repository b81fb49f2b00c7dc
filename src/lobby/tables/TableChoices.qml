// The right of a table picker: money, seats and stake, and Play.
import QtQuick
import QtQuick.Templates as T
import Rummy.Theme
import Rummy.Lobby

Panel {
    id: panel

    required property AmountSelectionSlider slider
    required property var stakes
    required property int stakeIndex
    required property int seats
    required property string caption
    required property var entries
    required property bool cash
    property bool moneyShown: true

    signal moneyChosen(bool cash)
    signal seatsChosen(int seats)
    // A 1-based position, as a slider gives it.
    signal stakeChosen(int position)
    signal play

    // A table the player cannot afford: Play shakes a little.
    function refuse() {
        refusal.mildShake();
    }

    Shake { id: refusal }

    Column {
        id: choices
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 24

        Row {
            spacing: Theme.gap

            Segments {
                objectName: "money"
                visible: panel.moneyShown
                width: (choices.width - Theme.gap) / 2
                options: [qsTr("Practice"), qsTr("Cash")]
                current: panel.cash ? 1 : 0
                onChosen: index => panel.moneyChosen(index === 1)
            }
            Segments {
                objectName: "seats"
                width: panel.moneyShown ? (choices.width - Theme.gap) / 2 : choices.width
                options: [qsTr("2 players"), qsTr("6 players")]
                current: panel.seats === 2 ? 0 : 1
                onChosen: index => panel.seatsChosen([2, 6][index])
            }
        }
        StakePages {
            width: parent.width
            slider: panel.slider
            stakes: panel.stakes
            entries: panel.entries
            caption: panel.caption
            cash: panel.cash
        }
        StakeStrip {
            width: parent.width
            slider: panel.slider
            stakes: panel.stakes
            onChosen: index => panel.stakeChosen(index + 1)
        }
        GameSlider {
            objectName: "amountSelectorSlider"
            width: parent.width - 2 * Theme.touch
            anchors.horizontalCenter: parent.horizontalCenter
            from: 1
            to: panel.stakes.length
            enabled: panel.stakes.length > 0
            stepSize: 1
            snapMode: T.Slider.SnapAlways
            value: panel.stakeIndex + 1
            Accessible.name: qsTr("Stake")
            onMoved: panel.stakeChosen(Math.round(value))
        }
        GameButton {
            objectName: "playButton"
            transform: [refusal.offset]
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: 132
            focus: true
            primary: true
            fontSize: Theme.fontLarge
            text: qsTr("Play")
            iconName: "play"
            // A mode that the lobby does not offer has no stake to play at.
            enabled: panel.stakes.length > 0
            onClicked: panel.play()
        }
    }
}
