// The local player's cards, their labels, and the places that a dragged card can go.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: row

    required property TableBoard board

    component Outline: Rectangle {
        required property rect place

        x: place.x
        y: place.y
        width: place.width
        height: place.height
        visible: width > 0
        radius: 14
        color: Qt.alpha(Theme.night, 0.25)
        border.width: Theme.line
    }

    Repeater {
        model: row.board.hand.dealPlaceholders

        Outline {
            required property rect modelData

            place: modelData
            border.color: Qt.alpha(Theme.gold, 0.4)
        }
    }
    Outline {
        place: row.board.drag.placeholder
        border.color: Theme.gold
    }
    Outline {
        objectName: "newGroup"
        place: row.board.drag.newGroup
        border.color: Theme.textMuted

        Icon { anchors.centerIn: parent; icon: "plus" }
    }

    Repeater {
        model: row.board.hand.cards

        MovingCard {
            id: card

            required property int index
            required property CardSprite modelData

            objectName: "handCard" + index
            sprite: modelData
            shadow: true
            opacity: row.board.drag.card === index ? 0.75 : 1

            MouseArea {
                property point pressedAt
                property bool moved

                anchors.fill: parent
                enabled: row.board.controls.canArrange
                cursorShape: Qt.PointingHandCursor
                Accessible.role: Accessible.Button
                Accessible.name: card.sprite.face.name
                onPressed: mouse => {
                    pressedAt = mapToItem(row, mouse.x, mouse.y);
                    moved = false;
                }
                onPositionChanged: mouse => {
                    const at = mapToItem(row, mouse.x, mouse.y);
                    if (!moved && Math.hypot(at.x - pressedAt.x, at.y - pressedAt.y) > 16) {
                        moved = true;
                        row.board.drag.Begin(card.index, pressedAt);
                    }
                    row.board.drag.MoveTo(at);
                }
                onReleased: moved ? row.board.drag.Release() : row.board.hand.ToggleSelection(card.index)
                onCanceled: row.board.drag.Cancel()
            }

            Rectangle {
                anchors.fill: parent
                visible: row.board.controls.dulled
                radius: 14
                color: Qt.alpha(Theme.night, 0.5)
            }
        }
    }

    Repeater {
        model: row.board.hand.labels.length

        Pill {
            required property int index
            readonly property var group: row.board.hand.labels[index]

            objectName: "groupLabel" + index
            x: group ? group.place.x + (group.place.width - width) / 2 : 0
            y: TableLayout.handTop + TableLayout.handCard.height - height * 0.7
            z: 500
            visible: text !== "" && row.board.hand.labelsShown && row.board.controls.shown
            text: group ? group.text : ""
            textColor: Theme.night
            color: !group || group.valid ? Theme.good : group.needsLife ? Theme.warning : Theme.bad
            border.width: Theme.line
            border.color: Qt.darker(color, 1.6)
        }
    }

    // Where the hand lets them, each group moves one place left or right, or takes the selection.
    Repeater {
        model: row.board.hand.labels.length

        Row {
            id: options

            required property int index
            readonly property var group: row.board.hand.labels[index]

            x: group ? group.place.x + (group.place.width - width) / 2 : 0
            y: TableLayout.handTop - height - 16
            z: 500
            spacing: 16
            visible: row.board.controls.shown

            IconButton {
                objectName: "moveLeft" + options.index
                width: Theme.control
                height: Theme.control
                visible: options.group && options.group.moveLeft && row.board.hand.labelsShown
                iconName: "chevron_left"
                text: qsTr("Move the group left")
                onClicked: row.board.hand.OnMoveLeftBtnClicked(options.index)
            }
            IconButton {
                objectName: "addHere" + options.index
                width: Theme.control
                height: Theme.control
                visible: options.group && options.group.addHere
                iconName: "plus"
                text: qsTr("Add the selected cards here")
                onClicked: row.board.hand.OnAddHereBtnClicked(options.index)
            }
            IconButton {
                objectName: "moveRight" + options.index
                width: Theme.control
                height: Theme.control
                visible: options.group && options.group.moveRight && row.board.hand.labelsShown
                iconName: "chevron_right"
                text: qsTr("Move the group right")
                onClicked: row.board.hand.OnMoveRightBtnClicked(options.index)
            }
        }
    }
}
