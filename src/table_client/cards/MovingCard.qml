// Draws a sprite. It changes size by scaling, so that its picture is never rendered again.
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: card

    required property CardSprite sprite
    property bool shadow: false
    // A card in motion is drawn without filtering: its pictures are rendered at the screen's
    // resolution, so the difference does not show at speed, and filtering every card on every
    // frame costs more than the frame has.
    readonly property bool moving: travel.running || flip.running || turnDown.running
                                   || celebration.running

    function go(milliseconds: int, easing: int, resizeMilliseconds: int) {
        travel.stop();
        toX.to = sprite.place.x + (sprite.place.width - width) / 2;
        toY.to = sprite.place.y + (sprite.place.height - height) / 2;
        toScale.to = sprite.place.width / width;
        // A place of another shape than the card's stretches it upright.
        toStretch.to = sprite.place.width > 0
                ? (sprite.place.height / sprite.place.width) / (height / width) : 1;
        toTilt.to = sprite.tilt;
        if (milliseconds > 0) {
            travel.milliseconds = milliseconds;
            travel.resizeMilliseconds = resizeMilliseconds;
            travel.curve = easing;
            return travel.start();
        }
        x = toX.to;
        y = toY.to;
        scale = toScale.to;
        edgeOn.yScale = toStretch.to;
        rotation = toTilt.to;
    }

    width: TableLayout.handCard.width
    height: TableLayout.handCard.height
    z: sprite.layer
    visible: sprite.shown
    Component.onCompleted: go(0, Easing.Linear, 0)

    Connections {
        target: card.sprite

        function onMoved(milliseconds: int, easing: int, resizeMilliseconds: int) {
            card.go(milliseconds, easing, resizeMilliseconds);
        }
        function onFlipped() { turnDown.stop(); flip.restart(); }
        function onTurnedDown() { flip.stop(); turnDown.restart(); }
        function onHighlighted() { highlight.restart(); }
        function onCelebrated() { celebration.restart(); }
    }

    Item {
        id: body
        anchors.fill: parent
        transform: Scale { id: edgeOn; origin.x: card.width / 2; origin.y: card.height / 2 }

        Picture {
            anchors.fill: parent
            anchors.margins: -16
            visible: card.shadow
            smooth: !card.moving
            name: "cards/shadow"
        }
        Picture {
            id: glow
            anchors.fill: parent
            anchors.margins: -30
            visible: highlight.running || celebration.running
            smooth: !card.moving
            name: "cards/glow"
        }
        CardDesign {
            id: design
            face: card.sprite.face
            smooth: !card.moving
        }
    }

    ParallelAnimation {
        id: travel

        property int milliseconds
        property int resizeMilliseconds
        property int curve

        NumberAnimation { id: toX; target: card; property: "x"; duration: travel.milliseconds; easing.type: travel.curve }
        NumberAnimation { id: toY; target: card; property: "y"; duration: travel.milliseconds; easing.type: travel.curve }
        NumberAnimation { id: toScale; target: card; property: "scale"; duration: travel.resizeMilliseconds; easing.type: Easing.OutQuad }
        NumberAnimation { id: toStretch; target: edgeOn; property: "yScale"; duration: travel.resizeMilliseconds; easing.type: Easing.OutQuad }
        NumberAnimation { id: toTilt; target: card; property: "rotation"; duration: travel.resizeMilliseconds; easing.type: Easing.OutQuad }
    }
    SequentialAnimation {
        id: flip
        PropertyAction { target: design; property: "covered"; value: true }
        NumberAnimation { target: edgeOn; property: "xScale"; to: 0; duration: 200; easing.type: Easing.InQuad }
        PropertyAction { target: design; property: "covered"; value: false }
        NumberAnimation { target: edgeOn; property: "xScale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        ScriptAction { script: card.sprite.FlipEnded() }
    }
    // The front turns edge-on; the back then turns open, and another flip may start meanwhile.
    SequentialAnimation {
        id: turnDown
        PropertyAction { target: design; property: "covered"; value: false }
        NumberAnimation { target: edgeOn; property: "xScale"; to: 0; duration: 200; easing.type: Easing.InQuad }
        PropertyAction { target: design; property: "covered"; value: true }
        ScriptAction { script: card.sprite.FrontTurnedAway() }
        PropertyAction { target: design; property: "covered"; value: false }
        NumberAnimation { target: edgeOn; property: "xScale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
    }
    NumberAnimation { id: highlight; target: glow; property: "opacity"; from: 0; to: 1; duration: 2000; easing.type: Easing.OutQuad }
    SequentialAnimation {
        id: celebration
        loops: 2
        NumberAnimation { target: body; property: "scale"; to: 1.3; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutQuad }
    }
}
