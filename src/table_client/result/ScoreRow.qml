// One player's row of the score card.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Rectangle {
    id: row

    required property var modelData
    required property bool hasTotals
    required property real figuresWidth

    objectName: "scoreRow"
    height: 124
    radius: Theme.radius
    color: modelData.winner ? Qt.tint(Theme.panel, Qt.alpha(Theme.gold, 0.22)) : Theme.well
    border.width: modelData.winner ? Theme.line : 0
    border.color: Theme.gold

    PlayerPicture { x: 24; y: 14; size: 96; player: row.modelData.player }
    Column {
        x: 140
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel { width: 360; text: row.modelData.player.name; bold: true; elide: Text.ElideRight }
        PlainLabel {
            objectName: "scoreStatus"
            text: row.modelData.winner ? qsTr("Winner") : row.modelData.status
            size: Theme.fontCaption
            color: row.modelData.winner ? Theme.goldLight : Theme.textMuted
        }
    }
    Row {
        x: 520
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Repeater {
            model: row.modelData.groups

            Row {
                id: strip

                required property var modelData

                spacing: -40

                Repeater {
                    model: strip.modelData

                    CardDesign {
                        required property var modelData

                        width: TableLayout.seatCard.width
                        height: TableLayout.seatCard.height
                        face: modelData
                    }
                }
            }
        }
    }
    Picture {
        objectName: "scoreChipIcon"
        x: row.width - row.figuresWidth / (row.hasTotals ? 3 : 2) + 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        name: row.modelData.chipIcon
    }
    Cells {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.figuresWidth
        texts: row.hasTotals ? [row.modelData.points, row.modelData.total, row.modelData.amount].map(String) : [String(row.modelData.points), row.modelData.amount]
        color: row.modelData.winner ? Theme.goldLight : Theme.text
    }
}
