// A band of light that crosses its parent along x from `minHorizontalPosition` to
// `maxHorizontalPosition` at `horizontalSpeed` units a second and, past the maximum, starts again
// from the minimum, without end, after a first wait of `delay` seconds. It moves only while its
// page is in front and the window is shown; at rest it lies at the minimum, where the parent
// should clip it away.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    property real horizontalSpeed: 1
    property real minHorizontalPosition: -200
    property real maxHorizontalPosition: 200
    property real delay: 0
    // Whether it may move; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property bool windowShown: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    readonly property real travelled: Math.max(0, time.seconds - delay) * horizontalSpeed
    readonly property real span: Math.max(maxHorizontalPosition - minHorizontalPosition, 0.001)

    x: minHorizontalPosition + travelled % span
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"
    Component.onCompleted: page = Theme.pageOf(shine)

    property DecorationTime time: DecorationTime {
        running: shine.visible && shine.awake && shine.windowShown
    }
}
