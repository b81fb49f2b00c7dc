// A panel that drops down into its place and goes up out of sight again, a quarter of a second
// each way. Out of sight it takes no touches.
import QtQuick

Item {
    id: dropdown

    // How far above its place the panel is: out of sight, and in its place.
    property int scrollUpPos: 2400
    property int scrollDownPos: 0
    property real offset: scrollUpPos
    readonly property bool down: offset === scrollDownPos
    default property alias content: panel.data

    function scrollDown() {
        slide.to = scrollDownPos;
        slide.restart();
    }
    function scrollUp() {
        slide.to = scrollUpPos;
        slide.restart();
    }

    Item {
        id: panel
        width: parent.width
        height: parent.height
        y: -dropdown.offset
        visible: dropdown.offset < dropdown.scrollUpPos
    }
    NumberAnimation {
        id: slide
        target: dropdown
        property: "offset"
        duration: 250
    }
}
