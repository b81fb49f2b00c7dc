// Turns what it holds about the upright axis at 100 degrees a second, as a coin turns, without
// end, after a first wait of `delay` seconds. It turns only while its page is in front and the
// window is shown, and lies flat otherwise.
import QtQuick
import Rummy.Theme

Item {
    id: rotate

    default property alias content: holder.data
    property real delay: 0.5
    // Whether it may turn; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property real degreesPerSecond: 100
    readonly property bool windowShown: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    Component.onCompleted: page = Theme.pageOf(rotate)

    property DecorationTime time: DecorationTime {
        running: rotate.visible && rotate.awake && rotate.windowShown
    }

    Item {
        id: holder

        anchors.fill: parent
        transform: Rotation {
            origin.x: holder.width / 2
            origin.y: holder.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: Math.max(0, rotate.time.seconds - rotate.delay) * rotate.degreesPerSecond % 360
        }
    }
}
