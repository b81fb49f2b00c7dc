// The local player's cards, their labels, and the places that a dragged card can go.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: row

    required property TableBoard board
    readonly property bool dragging: board.drag.card >= 0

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
}
