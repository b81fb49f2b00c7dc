// A band of light that crosses its parent along x from `minimum` to `maximum` at `speed` units a
// second, in passes: one after `delay` seconds, then one every `rest` seconds, while its page is in
// front. Between passes it lies at `minimum`, where the parent should clip it away, and draws
// nothing.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    property real speed: 1
    property real minimum: -width
    property real maximum: parent ? parent.width : 0
    property real delay: 0
    property real rest: Theme.decorationRest / 1000
    // Whether it may move; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property int passMilliseconds: Math.max(1, Math.round((maximum - minimum) / Math.max(speed, 0.001) * 1000))

    x: minimum
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"
    Component.onCompleted: page = Theme.pageOf(shine)

    NumberAnimation {
        id: pass

        target: shine
        property: "x"
        from: shine.minimum
        to: shine.maximum
        duration: shine.passMilliseconds
        // Past the end it starts again from the beginning, which is where it rests.
        onStopped: shine.x = shine.minimum
    }
    Timer {
        interval: Math.round(shine.delay * 1000)
        repeat: true
        running: shine.visible && shine.awake
        onRunningChanged: {
            interval = Math.max(1, Math.round(shine.delay * 1000));
            if (!running)
                pass.stop();
        }
        onTriggered: {
            pass.restart();
            interval = shine.passMilliseconds + Math.round(shine.rest * 1000);
        }
    }
}
