import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    // Upright, the mode stands above the choices instead of beside them.
    readonly property bool upright: height > width

    required property GameModeSelection page

    objectName: "tablePicker"
    title: qsTr("Choose your table")
    onBack: page.OnBack()
    actions: [
        // Each time a mode opens the tables, a bar grows across the header and goes.
        LoadingBar {
            id: loading
            anchors.verticalCenter: parent.verticalCenter
            fits: !root.upright
        },
        Balance { text: root.page.isCash ? root.page.cash : root.page.chips; cash: root.page.isCash }
    ]
    // The page is drawn the first time it is shown.
    Component.onCompleted: {
        if (root.page.shown)
            loading.onClickGameMode();
    }
    Connections {
        target: root.page
        function onShownChanged() {
            if (root.page.shown)
                loading.onClickGameMode();
            else
                loading.stop();
        }
    }

    ModeColumn {
        id: kind
        width: root.upright ? parent.width : 860
        mode: root.page.mode
        poolPoint: root.page.poolPoint
        onModeChosen: mode => root.page.mode = mode
        onPoolPointChosen: points => root.page.poolPoint = points
    }
    TableChoices {
        id: choices

        x: root.upright ? 0 : kind.width + Theme.margin
        y: root.upright ? kind.height + Theme.margin : 0
        width: parent.width - x
        height: parent.height - y
        slider: root.page.strip
        stakes: root.page.stakes
        stakeIndex: root.page.currentPos
        seats: root.page.seats
        caption: root.page.gameAmountTxt
        entries: root.page.entries
        cash: root.page.isCash
        onMoneyChosen: cash => root.page.isCash = cash
        onSeatsChosen: seats => root.page.seats = seats
        onStakeChosen: position => root.page.OnSliderValueChanged(position)
        onPlay: {
            if (!root.page.isCash)
                root.page.OnPlayButtonClick();
            else if (root.page.mode === GameModeSelection.Points)
                root.page.OnClickPlayPointRummy();
            else if (root.page.mode === GameModeSelection.Pool)
                root.page.OnClickPlayPoolRummy();
            else
                root.page.OnClickPlayDealRummy();
        }
    }
    Connections {
        target: root.page
        function onRefused() { choices.refuse(); }
    }
}
