// The score card of a round.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Rectangle {
    id: dim

    required property ScoreCard card
    // The leave button is offered only while leaving is allowed.
    property bool exitAllowed: true
    readonly property real figuresWidth: 660

    signal leaving

    objectName: "scoreCard"
    visible: card.shown
    color: Theme.scrim

    InputBlocker {}
    Panel {
        anchors.centerIn: parent
        width: 2140
        height: column.height + 48

        Column {
            id: column
            x: 32
            y: 24
            width: parent.width - 2 * x
            spacing: 8

            Item {
                width: parent.width
                height: 80

                PlainLabel { x: 24; height: parent.height; text: qsTr("Result"); size: Theme.fontLarge; bold: true; color: Theme.goldLight }
                Cells {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: dim.figuresWidth
                    texts: dim.card.hasTotals ? [qsTr("Points"), qsTr("Total"), qsTr("Amount")] : [qsTr("Points"), qsTr("Amount")]
                    size: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
            Repeater {
                model: dim.card.rows

                ScoreRow { width: column.width; hasTotals: dim.card.hasTotals; figuresWidth: dim.figuresWidth }
            }
            Item {
                width: parent.width
                // Keeps the button off the last row.
                height: Theme.control + 16

                PlainLabel { objectName: "scoreTimer"; anchors.centerIn: parent; anchors.verticalCenterOffset: 8; text: dim.card.scoreTimer; color: Theme.goldLight }
                GameButton {
                    objectName: "leaveButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: dim.card.canLeave && dim.exitAllowed
                    iconName: "exit"
                    text: qsTr("Leave table")
                    onClicked: dim.leaving()
                }
            }
        }
    }
}
