// Turns what it holds about the upright axis at 100 degrees a second, as a coin turns: one whole
// turn after `delay` seconds, then one every `rest` seconds while its page is in front, drawing
// nothing in between.
import QtQuick
import Rummy.Theme

Item {
    id: rotate

    default property alias content: holder.data
    property real delay: 0.5
    property real rest: Theme.decorationRest / 1000
    // Whether it may turn; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property real degreesPerSecond: 100
    readonly property int turnMilliseconds: Math.round(360 / degreesPerSecond * 1000)

    Component.onCompleted: page = Theme.pageOf(rotate)

    Item {
        id: holder

        anchors.fill: parent
        transform: Rotation {
            id: turn

            origin.x: holder.width / 2
            origin.y: holder.height / 2
            axis { x: 0; y: 1; z: 0 }
        }
    }
    NumberAnimation {
        id: pass

        target: turn
        property: "angle"
        from: 0
        to: 360
        duration: rotate.turnMilliseconds
    }
    Timer {
        id: next

        interval: Math.round(rotate.delay * 1000)
        repeat: true
        running: rotate.visible && rotate.awake
        onRunningChanged: {
            interval = Math.round(rotate.delay * 1000);
            if (!running) {
                pass.stop();
                turn.angle = 0;
            }
        }
        onTriggered: {
            pass.restart();
            interval = rotate.turnMilliseconds + Math.round(rotate.rest * 1000);
        }
    }
}
