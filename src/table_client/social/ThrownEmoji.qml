// An emoji that flies from one seat to another, does its own trick there, and is gone.
import QtQuick
import Rummy.Theme
import Rummy.Table

Picture {
    id: emoji

    objectName: "thrownEmoji"

    required property string kind
    required property point from
    required property point to
    // How long it stays after it lands: the gun shakes for three seconds more than the rest.
    readonly property int stayMs: kind === "gun" ? 5000 : 2000
    // Which kind of the library it is.
    required property int emojiIndex
    readonly property var remains: ({ "egg": "egg_splat", "tomato": "tomato_splat", "balloon": "burst", "rocket": "burst" })
    readonly property real landedY: to.y - height / 2
    // From 0 to 1 while the gun shakes.
    property real punch

    width: 140
    height: 140
    x: from.x - width / 2
    y: from.y - height / 2
    name: "emoji/" + kind
    EmojiHandler {
        id: handler

        // The missile and the flower pot play nothing where they land.
        emojiLibrary: [balloon, gun, null, clink, bounce, ring, steam, slap, splat, null, splat, buzz, blast]
        emojiIndex: emoji.emojiIndex
        Component.onCompleted: SetEmojiIndex()
    }

    // Ten shakes to one side, dying away, in whole units.
    transform: Translate { x: Math.round(50 * (1 - emoji.punch) * Math.abs(Math.sin(emoji.punch * 10 * Math.PI))) }

    SequentialAnimation {
        running: true
        onFinished: emoji.destroy()

        ParallelAnimation {
            NumberAnimation { target: emoji; property: "x"; to: emoji.to.x - emoji.width / 2; duration: 1000; easing.type: Easing.OutQuad }
            NumberAnimation { target: emoji; property: "y"; to: emoji.landedY; duration: 1000; easing.type: Easing.OutQuad }
        }
        ScriptAction { script: handler.Animate() }
        PauseAnimation { duration: emoji.stayMs - 300 }
        NumberAnimation { target: emoji; property: "opacity"; to: 0; duration: 300 }
    }

    NumberAnimation { id: gun; target: emoji; property: "punch"; from: 0; to: 1; duration: 3000 }
    SequentialAnimation {
        id: balloon
        objectName: "BallonGiftAnim"
        NumberAnimation { target: emoji; property: "y"; to: emoji.landedY - 90; duration: 1100; easing.type: Easing.OutSine }
        PropertyAction { target: emoji; property: "name"; value: "emoji/" + emoji.remains.balloon }
        NumberAnimation { target: emoji; property: "scale"; from: 0.6; to: 1.3; duration: 300; easing.type: Easing.OutBack }
    }
    SequentialAnimation {
        id: clink
        objectName: "BeerGiftAnim"
        loops: 2
        NumberAnimation { target: emoji; property: "rotation"; to: -25; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 350; easing.type: Easing.OutBounce }
    }
    SequentialAnimation {
        id: bounce
        objectName: "CoconutGiftanim"
        NumberAnimation { target: emoji; property: "y"; to: emoji.landedY - 80; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: emoji; property: "y"; to: emoji.landedY; duration: 700; easing.type: Easing.OutBounce }
    }
    SequentialAnimation {
        id: ring
        objectName: "HandBell"
        loops: 4
        NumberAnimation { target: emoji; property: "rotation"; to: 25; duration: 110; easing.type: Easing.InOutSine }
        NumberAnimation { target: emoji; property: "rotation"; to: -25; duration: 220; easing.type: Easing.InOutSine }
        NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 110; easing.type: Easing.InOutSine }
    }
    SequentialAnimation {
        id: steam
        objectName: "Tea"
        loops: 2
        NumberAnimation { target: emoji; property: "scale"; to: 1.15; duration: 400; easing.type: Easing.InOutSine }
        NumberAnimation { target: emoji; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutSine }
    }
    SequentialAnimation {
        id: slap
        objectName: "Slipper_main"
        loops: 2
        NumberAnimation { target: emoji; property: "rotation"; to: -50; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: emoji; property: "rotation"; to: 10; duration: 120; easing.type: Easing.InQuad }
        NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 150 }
    }
    SequentialAnimation {
        id: splat
        objectName: "Egg_main"
        PropertyAction { target: emoji; property: "name"; value: "emoji/" + (emoji.remains[emoji.kind] ?? emoji.kind) }
        NumberAnimation { target: emoji; property: "scale"; from: 0.4; to: 1.25; duration: 350; easing.type: Easing.OutBack }
    }
    SequentialAnimation {
        id: buzz
        objectName: "Alarm_Main"
        loops: 10
        NumberAnimation { target: emoji; property: "rotation"; to: 12; duration: 40 }
        NumberAnimation { target: emoji; property: "rotation"; to: -12; duration: 80 }
        NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 40 }
    }
    SequentialAnimation {
        id: blast
        objectName: "Rocket_Main"
        NumberAnimation { target: emoji; property: "scale"; to: 0.8; duration: 250; easing.type: Easing.InQuad }
        PropertyAction { target: emoji; property: "name"; value: "emoji/" + emoji.remains.rocket }
        NumberAnimation { target: emoji; property: "scale"; to: 1.4; duration: 350; easing.type: Easing.OutBack }
    }
}
