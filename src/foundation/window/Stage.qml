// The root of the window: a stage of fixed size, scaled to fit, on which the pages lie.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Foundation

Rectangle {
    id: root

    property bool portrait
    property string notification
    // The last screenshot, and whether it is shown now.
    property url screenShot
    property bool screenShotShown
    // Of the window, in its pixels: the part that the system leaves free.
    property rect safeRect: Qt.rect(0, 0, width, height)
    readonly property size stageSize: portrait ? Qt.size(Theme.stageShort, Theme.stageLong) : Qt.size(Theme.stageLong, Theme.stageShort)

    // Under `pages` unless the shell names another parent.
    function host(page, under) {
        return pageHost.createObject(under ?? pages, { page });
    }

    color: Theme.night

    Binding {
        target: Theme
        property: "pixelScale"
        value: stage.scale * root.Screen.devicePixelRatio
    }
    // The same part of the stage as it lies in the window, in shares of the stage.
    Binding {
        target: Theme
        property: "safeArea"
        value: {
            const drawn = Qt.size(stage.width * stage.scale, stage.height * stage.scale);
            const left = (root.width - drawn.width) / 2;
            const top = (root.height - drawn.height) / 2;
            const share = (at, from, size) => Math.min(1, Math.max(0, (at - from) / size));
            const x = share(root.safeRect.x, left, drawn.width);
            const y = share(root.safeRect.y, top, drawn.height);
            return Qt.rect(x, y, share(root.safeRect.x + root.safeRect.width, left, drawn.width) - x,
                           share(root.safeRect.y + root.safeRect.height, top, drawn.height) - y);
        }
    }

    Component {
        id: pageHost

        Loader {
            required property UIHandler page

            anchors.fill: parent
            visible: page?.shown ?? false
            z: page?.stacking ?? 0
            Component.onCompleted: setSource(page.view, { page })
        }
    }

    Item {
        id: stage
        objectName: "stage"
        anchors.centerIn: parent
        width: root.stageSize.width
        height: root.stageSize.height
        scale: Math.min(root.width / width, root.height / height)
        clip: true

        Item {
            id: pages
            objectName: "pages"
            anchors.fill: parent
        }

        Rectangle {
            anchors.fill: parent
            visible: root.notification !== ""
            color: Theme.scrim

            DialogMessage {
                objectName: "fullScreenNoti"
                anchors.centerIn: parent
                width: parent.width * 0.8
                markup: root.notification
                size: Theme.fontLarge
            }
        }

        // Small, in a corner and only for a moment, and it takes no input: the controls under it
        // stay in reach.
        Rectangle {
            objectName: "screenShot"
            anchors { top: parent.top; right: parent.right; topMargin: Theme.control + 2 * Theme.gap; rightMargin: Theme.gap }
            width: parent.width / 5 + 2 * Theme.line
            height: parent.height / 5 + 2 * Theme.line
            color: Theme.text
            opacity: root.screenShotShown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

            Image {
                objectName: "screenShotImage"
                anchors { fill: parent; margins: Theme.line }
                source: root.screenShot
                cache: false
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }
    }
}
