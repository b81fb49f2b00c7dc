// The bar under the hand: its points, and the moves.
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: bar

    required property HandCardManager hand
    required property HandControls controls
    property bool pointsShown: true
    // What the points counter shows: the hand's own count unless the table keeps one.
    property int points: hand.points

    height: Theme.control
    visible: controls.shown

    Row {
        id: left

        spacing: Theme.gap

        GameButton {
            objectName: "dropButton"
            enabled: bar.controls.canDrop
            text: qsTr("Drop  %1").arg(bar.controls.dropValue)
            onClicked: bar.controls.OnDropBtnClicked()
        }
        GameButton {
            objectName: "sortButton"
            enabled: bar.controls.canArrange
            text: qsTr("Sort")
            iconName: "sort"
            onClicked: bar.hand.OnSortBtnClicked()
        }
    }
    Pill {
        objectName: "myPoints"
        visible: bar.pointsShown
        x: Math.max(900 - width, left.width + Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontBody
        text: qsTr("Points  %1").arg(bar.points)
        textColor: bar.points === 0 ? Theme.good : Theme.text
        border.width: Theme.line
        border.color: bar.points === 0 ? Theme.good : Theme.outline
    }
    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        GameButton {
            objectName: "groupButton"
            width: 250
            enabled: bar.hand.canGroup
            text: qsTr("Group")
            onClicked: bar.hand.OnGroupBtnClicked()
        }
        GameButton {
            objectName: "discardButton"
            width: 250
            primary: enabled
            enabled: bar.controls.canPutSelected
            text: qsTr("Discard")
            onClicked: bar.controls.OnDiscardBtnClicked()
        }
        GameButton {
            objectName: bar.controls.canDeclare ? "declareButton" : "finishButton"
            width: 250
            primary: bar.controls.canDeclare
            enabled: bar.controls.canDeclare || bar.controls.canPutSelected
            text: bar.controls.canDeclare ? qsTr("Declare") : qsTr("Finish")
            onClicked: bar.controls.canDeclare ? bar.controls.OnAutoDropBtnClicked() : bar.controls.OnFinishBtnClicked()
        }
    }
}
