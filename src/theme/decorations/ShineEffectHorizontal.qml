// A band of light that crosses its parent along x from `minimum` to `maximum` at `speed` units a
// second and, past `maximum`, starts again from `minimum`, without end, after a first wait of
// `delay` seconds. It moves only while its page is in front and the window is shown; at rest it
// lies at `minimum`, where the parent should clip it away.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    property real speed: 1
    property real minimum: -width
    property real maximum: parent ? parent.width : 0
    property real delay: 0
    // Whether it may move; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property bool windowShown: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    readonly property real travelled: Math.max(0, time.seconds - delay) * speed
    readonly property real span: Math.max(maximum - minimum, 0.001)

    x: minimum + travelled % span
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"
    Component.onCompleted: page = Theme.pageOf(shine)

    property DecorationTime time: DecorationTime {
        running: shine.visible && shine.awake && shine.windowShown
    }
}
