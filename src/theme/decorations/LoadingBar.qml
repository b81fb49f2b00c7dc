// A bar that grows from 130 to 1200 units in two seconds while it shows, then goes and is short
// again. `onClickGameMode` starts it.
import QtQuick
import Rummy.Theme

Item {
    id: loading

    readonly property int shortWidth: 130
    readonly property int longWidth: 1200
    // Where there is no room for it, it stays away.
    property bool fits: true

    function onClickGameMode() {
        grow.stop();
        if (!fits)
            return;
        visible = true;
        grow.start();
    }

    function stop() {
        grow.stop();
        finish();
    }
    function finish() {
        visible = false;
        barWidth = shortWidth;
    }

    // In whole units. Once the bar has gone its shrinking would not be seen, so it takes no frames.
    property int barWidth: shortWidth

    visible: false
    width: longWidth
    height: 65

    // Corners short of half the height: the software renderer leaves seams where they meet.
    Rectangle {
        anchors.fill: parent
        radius: Math.floor(height / 2) - 4
        color: Theme.well
        border.width: Theme.line
        border.color: Theme.outline
    }
    Rectangle {
        id: bar

        objectName: "loadingBar"
        width: loading.barWidth
        height: parent.height
        radius: Math.floor(height / 2) - 4
        color: Theme.gold
    }
    PlainLabel {
        objectName: "loadingBarText"
        anchors.centerIn: parent
        text: qsTr("Loading the tables")
        size: Theme.fontSmall
        bold: true
        // Outlined, so that it reads over the bar and over the track alike.
        style: Text.Outline
        styleColor: Theme.night
    }

    SequentialAnimation {
        id: grow

        NumberAnimation { target: loading; property: "barWidth"; to: loading.longWidth; duration: 2000 }
        ScriptAction { script: loading.finish() }
    }
}
