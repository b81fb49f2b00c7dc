// A band of light that crosses its parent from `from` to `to` in `seconds`, again and again, after
// a first wait. The parent clips. It moves only while its page is in front, its parent is visible
// and the window is shown.
import QtQuick
import Rummy.Theme

Picture {
    id: shine

    // Local x values, and seconds.
    property real from: -width
    property real to: parent ? parent.width : 0
    property real delay: 0
    property real seconds: 3
    // Whether it may move; by default while its page is in front.
    property bool awake: page ? page.front : true
    property var page
    readonly property bool windowShown: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    readonly property real moved: time.seconds - delay

    x: moved < 0 ? from : from + (to - from) * (moved % seconds) / seconds
    height: parent ? parent.height : 0
    width: height * 200 / 720
    name: "lobby/shine"
    visible: time.running && moved >= 0
    Component.onCompleted: page = Theme.pageOf(shine)

    // A hidden item that moves still makes the window draw.
    property DecorationTime time: DecorationTime {
        running: shine.awake && shine.windowShown && (shine.parent?.visible ?? false)
    }
}
