// A titled card that pops up over the dimmed screen. Children stack in a column inside it.
import QtQuick

Item {
    id: frame

    property string title
    // An illustration above the content, by its name under pictures/.
    property string picture
    property int cardWidth: 1080
    // Shows a close button ("closeButton").
    property bool closable: false
    property int popMs: Theme.smooth
    // Slides up from below in place of popping.
    property bool slides: false
    property int dimMs: Theme.smooth
    readonly property real contentWidth: column.width
    default property alias content: column.data

    signal closed

    onVisibleChanged: if (visible) opening.restart()
    Component.onCompleted: if (visible) opening.restart()

    ParallelAnimation {
        id: opening
        NumberAnimation { target: card; property: "scale"; from: frame.slides ? 1 : 0.5; to: 1; duration: frame.popMs; easing.type: Easing.OutBack }
        NumberAnimation { target: card; property: "anchors.verticalCenterOffset"; from: frame.slides ? frame.height : 0; to: 0; duration: frame.popMs; easing.type: Easing.OutCubic }
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 1; duration: frame.dimMs }
    }

    Rectangle {
        id: dim
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Panel {
        id: card
        anchors.centerIn: parent
        width: Math.min(frame.cardWidth, frame.width - 2 * Theme.margin)
        height: column.y + column.height + Theme.margin

        PlainLabel {
            id: heading
            objectName: "dialogTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * (Theme.touch + Theme.gap)
            height: 132
            text: frame.title
            size: Theme.fontLarge
            bold: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        Rectangle {
            anchors.top: heading.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: column.width
            height: Theme.line
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Theme.gold, 0) }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1; color: Qt.alpha(Theme.gold, 0) }
            }
        }

        Column {
            id: column
            x: Theme.margin
            y: heading.height + 44
            width: parent.width - 2 * Theme.margin
            spacing: 40

            Picture {
                visible: name !== ""
                width: parent.width
                height: 280
                name: frame.picture
            }
        }

        IconButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: heading.verticalCenter
            visible: frame.closable
            flat: true
            text: qsTr("Close")
            iconName: "close"
            onClicked: frame.closed()
        }
    }
}
