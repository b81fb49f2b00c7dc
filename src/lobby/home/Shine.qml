// A band of light that crosses its parent now and then, after a first wait. The parent clips.
// It crosses once a pass and rests between passes, and only while its page is in front, so that
// the window draws nothing most of the time.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    // Local x values, and seconds.
    property real from: -width
    property real to: parent ? parent.width : 0
    property real delay: 0
    property real seconds: 3
    property real rest: Theme.decorationRest / 1000
    // Whether it may move; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page

    x: from
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"
    visible: passes.running && x > from
    Component.onCompleted: page = Theme.pageOf(shine)

    SequentialAnimation {
        id: passes

        // A hidden item that moves still makes the window draw.
        running: shine.awake && (shine.parent?.visible ?? false)
        onRunningChanged: if (!running) shine.x = shine.from

        PauseAnimation { duration: Math.round(shine.delay * 1000) }
        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation {
                target: shine
                property: "x"
                from: shine.from
                to: shine.to
                duration: Math.round(shine.seconds * 1000)
            }
            PropertyAction { target: shine; property: "x"; value: shine.from }
            PauseAnimation { duration: Math.round(shine.rest * 1000) }
        }
    }
}
