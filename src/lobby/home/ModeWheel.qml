// The three game modes on three slots; the arrows and a sideways swipe turn them.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: wheel

    required property PlayerSelectionManager selector
    // Points starts in the centre.
    readonly property var modes: [GameModeSelection.Pool, GameModeSelection.Points, GameModeSelection.Deals]
    readonly property var slotsX: [width / 2 - 600, width / 2, width / 2 + 600]
    readonly property int steps: Math.round(selector.timeDuration * 1000)
    readonly property color disabledColor: Theme.night

    signal chosen(int mode)

    DragHandler {
        id: swipe

        // In window pixels, as the swipe's threshold is.
        property point last

        target: null
        onActiveChanged: {
            if (active) {
                wheel.selector.OnTouch(PlayerSelectionManager.Began, wheel.mapToItem(null, centroid.pressPosition));
            } else {
                wheel.selector.OnTouch(PlayerSelectionManager.Ended, last);
            }
        }
        onCentroidChanged: {
            if (!active)
                return;
            last = wheel.mapToItem(null, centroid.position);
            wheel.selector.OnTouch(PlayerSelectionManager.Moved, last);
        }
    }

    Repeater {
        model: [
            { name: "poolTile", text: qsTr("Pool"), hint: qsTr("Stay under 101 or 201"), picture: "lobby/tile_pool", shineTo: 450, shineDelay: 3 },
            { name: "pointsTile", text: qsTr("Points"), hint: qsTr("One quick round"), picture: "lobby/tile_points", shineTo: 470, shineDelay: 3 },
            { name: "dealsTile", text: qsTr("Deals"), hint: qsTr("Best over several deals"), picture: "lobby/tile_deals", shineTo: 560, shineDelay: 2 }
        ]

        ModeTile {
            id: tile

            required property int index
            required property var modelData
            readonly property bool centre: wheel.selector.centreButton === index
            readonly property int slot: wheel.selector.slots[index]
            readonly property int easing: wheel.selector.easedButton === index ? Easing.OutBack : Easing.Linear
            // The centre tile is 570 by 732, the side tiles two thirds of that, 380 by 488; scaling
            // draws their pictures only once.
            property real size: centre ? 1 : 2 / 3

            objectName: modelData.name
            text: modelData.text
            hint: modelData.hint
            picture: modelData.picture
            shineTo: modelData.shineTo
            shineDelay: modelData.shineDelay
            width: 570
            height: 732
            x: wheel.slotsX[slot] - width / 2
            y: (wheel.height - height) / 2
            transform: Scale { origin.x: 285; origin.y: 366; xScale: tile.size; yScale: tile.size }
            z: wheel.selector.siblings[index]
            enabled: centre
            opacity: 1
            onClicked: wheel.chosen(wheel.modes[index])

            Behavior on size { NumberAnimation { duration: wheel.steps; easing.type: tile.easing } }
            Behavior on x { NumberAnimation { duration: wheel.steps; easing.type: Easing.InOutQuad } }

            Rectangle {
                anchors.fill: parent
                radius: tile.radius
                color: wheel.disabledColor
                opacity: tile.centre ? 0 : 0.55

                Behavior on opacity { NumberAnimation { duration: wheel.steps } }
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 570 + 2 * 48
        visible: wheel.selector.intractable
        z: 4

        IconButton { objectName: "leftArrow"; text: qsTr("Previous mode"); iconName: "chevron_left"; onClicked: wheel.selector.OnclickLeftArrow() }
        IconButton { objectName: "rightArrow"; text: qsTr("Next mode"); iconName: "chevron_right"; onClicked: wheel.selector.OnclickRightArrow() }
    }
}
