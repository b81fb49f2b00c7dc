// Turns what it holds about the axis of the screen, against the clock, while `running`: one turn
// every 60 / `speed` seconds. It draws only while it runs.
import QtQuick

Item {
    id: shine

    default property alias content: holder.data
    property int speed: 5
    property bool running: false

    Item {
        id: holder

        anchors.fill: parent
    }
    RotationAnimation {
        target: holder
        from: 0
        to: -360
        direction: RotationAnimation.Counterclockwise
        duration: Math.round(60 / Math.max(shine.speed, 1) * 1000)
        loops: Animation.Infinite
        running: shine.running && shine.visible
        onRunningChanged: {
            if (!running)
                holder.rotation = 0;
        }
    }
}
