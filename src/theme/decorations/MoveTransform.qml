// Moves a target and its pop-up between two heights each: out with `startMoving` in `time`
// seconds, back with `moveToOrigin`, the target in a third of that time and the pop-up in all of it.
import QtQuick

QtObject {
    id: move

    required property Item targetToMove
    required property Item popupTransform
    property real startPoint
    property real endPoint
    property real popUpStartPoint
    property real popUpEndPoint
    property real time: 0.4

    function startMoving() {
        slide(move.targetToMove, move.endPoint, move.time);
        slide(move.popupTransform, move.popUpEndPoint, move.time);
    }
    function moveToOrigin() {
        slide(move.targetToMove, move.startPoint, move.time / 3);
        slide(move.popupTransform, move.popUpStartPoint, move.time);
    }
    function slide(item: Item, y: real, seconds: real) {
        const animation = item === move.targetToMove ? targetAnimation : popupAnimation;
        animation.stop();
        animation.to = y;
        animation.duration = Math.round(seconds * 1000);
        animation.start();
    }

    readonly property NumberAnimation targetAnimation: NumberAnimation { target: move.targetToMove; property: "y" }
    readonly property NumberAnimation popupAnimation: NumberAnimation { target: move.popupTransform; property: "y" }
}
