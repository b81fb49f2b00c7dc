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
        objectName: "DummyCard"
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

    // Above each group, clear of its faces: its label, with the buttons that move the group one
    // place left or right, or take the selection, where the hand lets them.
    Repeater {
        model: row.board.hand.labels.length

        Row {
            id: options

            required property int index
            readonly property var group: row.board.hand.labels[index]
            readonly property int buttonSize: 60

            objectName: "groupInfoLayout_" + index
            x: group ? group.place.x + (group.place.width - width) / 2 : 0
            y: TableLayout.handTop - height - 4
            z: 500
            spacing: 12
            visible: row.board.controls.shown

            IconButton {
                objectName: "moveLeft" + options.index
                width: options.buttonSize
                height: options.buttonSize
                visible: options.group && options.group.moveLeft && row.board.hand.labelsShown
                iconName: "chevron_left"
                text: qsTr("Move the group left")
                onClicked: row.board.hand.OnMoveLeftBtnClicked(options.index)
            }
            Pill {
                objectName: "groupLabel" + options.index
                anchors.verticalCenter: parent.verticalCenter
                readonly property color kind: !options.group || options.group.valid ? Theme.good : options.group.needsLife ? Theme.warning : Theme.bad
                readonly property bool grounded: options.group && options.group.background

                visible: text !== "" && options.group.textShown && row.board.hand.labelsShown
                text: options.group ? options.group.text : ""
                // Without its ground the text takes its kind's colour, light enough for the felt.
                textColor: grounded ? Theme.night : Qt.lighter(kind, 1.3)
                color: grounded ? kind : "transparent"
                border.width: grounded ? Theme.line : 0
                border.color: Qt.darker(kind, 1.6)
            }
            IconButton {
                objectName: "addHere" + options.index
                width: options.buttonSize
                height: options.buttonSize
                visible: options.group && options.group.addHere
                iconName: "plus"
                text: qsTr("Add the selected cards here")
                onClicked: row.board.hand.OnAddHereBtnClicked(options.index)
            }
            IconButton {
                objectName: "moveRight" + options.index
                width: options.buttonSize
                height: options.buttonSize
                visible: options.group && options.group.moveRight && row.board.hand.labelsShown
                iconName: "chevron_right"
                text: qsTr("Move the group right")
                onClicked: row.board.hand.OnMoveRightBtnClicked(options.index)
            }
        }
    }
}
