// A clipped vertical list with a thin position mark.
import QtQuick

ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        anchors.right: parent.right
        visible: list.visibleArea.heightRatio < 1
        y: list.visibleArea.yPosition * list.height
        width: 8
        height: list.visibleArea.heightRatio * list.height
        radius: 4
        color: Theme.outline
    }
}
