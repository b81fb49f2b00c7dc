// The rejoin and the prize-split offers of a Pool table.
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: panels

    required property PoolOffer offer

    DialogFrame {
        objectName: "rejoinPanel"
        anchors.fill: parent
        visible: panels.offer.rejoinShown
        title: qsTr("Rejoin  ·  %1 s").arg(panels.offer.seconds)
        closable: true
        onClosed: panels.offer.OnClickRejoinNo()

        DialogMessage { markup: panels.offer.message }
        Cells { pairs: true; rowSpacing: 12; texts: [qsTr("Entry fee"), panels.offer.entryFee, qsTr("Your balance"), panels.offer.balance] }
        DialogButtons {
            objectName: "rejoin"
            positive: qsTr("Yes")
            negative: qsTr("No")
            onAccepted: panels.offer.OnClickRejoinYes()
            onRejected: panels.offer.OnClickRejoinNo()
        }
    }
    DialogFrame {
        objectName: "splitPanel"
        anchors.fill: parent
        visible: panels.offer.splitShown
        title: qsTr("Split the prize  ·  %1 s").arg(panels.offer.seconds)
        cardWidth: 1700

        Cells { texts: [qsTr("Player"), qsTr("Score"), qsTr("Drops remaining"), qsTr("Share"), qsTr("Status")]; size: Theme.fontSmall; color: Theme.textMuted }
        Repeater {
            model: panels.offer.shares

            Cells {
                required property var modelData

                width: 1700 - 2 * Theme.margin
                texts: modelData.cells
            }
        }
        DialogMessage { markup: panels.offer.message }
        DialogButtons {
            objectName: "split"
            visible: !panels.offer.answered
            positive: qsTr("Yes")
            onAccepted: panels.offer.OnClickSplitPrize()
        }
    }
}
