// Moves an item and its pop-up along y together: `startMoving` takes both to their end points in
// `time` seconds, `moveToOrigin` brings the item back in a third of that and the pop-up in the
// whole of it. Each move draws only while it runs.
import QtQuick

QtObject {
    id: move

    required property Item targetToMove
    property Item popupTransform
    // Local y values, and seconds.
    property real startPoint
    property real endPoint
    property real popUpStartPoint
    property real popUpEndPoint
    property real time: 0.5

    function startMoving() {
        run(endPoint, popUpEndPoint, time);
    }
    function moveToOrigin() {
        run(startPoint, popUpStartPoint, time / 3);
    }
    function run(targetY: real, popUpY: real, targetSeconds: real) {
        target.stop();
        popUp.stop();
        target.to = targetY;
        target.duration = Math.round(targetSeconds * 1000);
        target.start();
        if (!popupTransform)
            return;
        popUp.to = popUpY;
        popUp.duration = Math.round(time * 1000);
        popUp.start();
    }

    readonly property NumberAnimation target: NumberAnimation {
        target: move.targetToMove
        property: "y"
        easing.type: Easing.OutQuad
    }
    readonly property NumberAnimation popUp: NumberAnimation {
        target: move.popupTransform
        property: "y"
        easing.type: Easing.OutQuad
    }
}
