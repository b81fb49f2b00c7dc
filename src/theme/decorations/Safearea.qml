// Holds its children within the part of the screen that no notch, rounded corner or bar of the
// system covers. Its edges are taken once, when it is made, as shares of its parent, and then
// follow the parent's size.
import QtQuick
import Rummy.Theme

Item {
    id: safe

    property rect share: Qt.rect(0, 0, 1, 1)
    // In its parent's units: what the system covers below it, and of the parent's height in all.
    readonly property real below: parent ? parent.height - y - height : 0
    readonly property real lost: parent ? parent.height - height : 0

    x: parent ? parent.width * share.x : 0
    y: parent ? parent.height * share.y : 0
    width: parent ? parent.width * share.width : 0
    height: parent ? parent.height * share.height : 0
    Component.onCompleted: share = Theme.safeArea
}
