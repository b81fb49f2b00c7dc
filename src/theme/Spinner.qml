// Turns while the player waits.
import QtQuick

Icon {
    id: spinner

    icon: "spinner"
    tone: "gold"
    size: 128
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Please wait")

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
