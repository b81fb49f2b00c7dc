// Shakes whatever takes `offset` as its transform about where it stands, the swings fading out,
// and puts it back: `onClickShake` for a second, `mildShake` for half a second and harder.
import QtQuick

QtObject {
    id: shake

    readonly property Translate offset: Translate {}
    // Swings a second.
    readonly property int vibrato: 10
    property real strength
    property real phase: 1

    function onClickShake() {
        start(20, 1000);
    }
    function mildShake() {
        start(30, 500);
    }
    function start(strength: real, milliseconds: int) {
        swing.stop();
        shake.strength = strength;
        swing.duration = milliseconds;
        swing.start();
    }

    onPhaseChanged: offset.x = strength * (1 - phase) * Math.sin(phase * swing.duration / 1000 * vibrato * 2 * Math.PI)

    readonly property NumberAnimation swing: NumberAnimation {
        target: shake
        property: "phase"
        from: 0
        to: 1
        onStopped: shake.offset.x = 0
    }
}
