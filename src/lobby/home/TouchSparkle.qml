// A sparkle where a finger touches, one at a time, for half a second. It takes no touches.
import QtQuick
import Rummy.Theme

Item {
    id: layer

    // Half a second after a touch its sparkle goes, and the next touch may show one.
    function destroyEffect() {
        sparkle.opacity = 0;
    }

    PointHandler {
        id: touch

        onActiveChanged: {
            if (!active || glow.running)
                return;
            sparkle.x = point.position.x - sparkle.width / 2;
            sparkle.y = point.position.y - sparkle.height / 2;
            glow.restart();
        }
    }

    Picture {
        id: sparkle

        objectName: "touchSparkle"
        width: 160
        height: 160
        name: "lobby/sparkle"
        opacity: 0
    }
    ParallelAnimation {
        id: glow

        onFinished: layer.destroyEffect()

        NumberAnimation { target: sparkle; property: "opacity"; from: 1; to: 0; duration: 500 }
        NumberAnimation { target: sparkle; property: "scale"; from: 0.6; to: 1.4; duration: 500 }
    }
}
