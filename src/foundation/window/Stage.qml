// The root of the window: a stage of fixed size, scaled to fit, on which the pages lie.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Foundation

Rectangle {
    id: root

    property bool portrait
    property string notification
    // Of the window, in shares of its width and height: the part that the system leaves free.
    property rect safeArea: Qt.rect(0, 0, 1, 1)
    readonly property size stageSize: portrait ? Qt.size(Theme.stageShort, Theme.stageLong) : Qt.size(Theme.stageLong, Theme.stageShort)

    function host(page) {
        return pageHost.createObject(pages, { page });
    }

    color: Theme.night

    Binding {
        target: Theme
        property: "pixelScale"
        value: stage.scale * root.Screen.devicePixelRatio
    }
    Binding {
        target: Theme
        property: "safeArea"
        value: root.safeArea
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
    }
}
