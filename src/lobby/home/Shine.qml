// A band of light that crosses its parent again and again, after a first wait. The parent clips.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    // Local x values, and seconds.
    property real from: -width
    property real to: parent ? parent.width : 0
    property real delay: 0
    property real seconds: 3

    x: from
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"

    SequentialAnimation {
        running: true

        PauseAnimation { duration: Math.round(shine.delay * 1000) }
        NumberAnimation {
            target: shine
            property: "x"
            from: shine.from
            to: shine.to
            duration: Math.round(shine.seconds * 1000)
            loops: Animation.Infinite
        }
    }
}
