// A full page: ground, back button ("backButton") and title. Children fill the area below them.
import QtQuick

Item {
    id: frame

    property string title
    property bool hasBack: true
    // Items at the right end of the title row.
    property alias actions: actions.data
    default property alias content: body.data

    signal back

    Backdrop {}

    Row {
        id: header
        x: Theme.margin
        y: 32
        height: Theme.touch
        spacing: 32

        IconButton {
            objectName: "backButton"
            visible: frame.hasBack
            text: qsTr("Back")
            iconName: "back"
            onClicked: frame.back()
        }
        PlainLabel {
            height: parent.height
            text: frame.title
            size: Theme.fontTitle
            bold: true
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: header.verticalCenter
        spacing: Theme.gap
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.y + header.height + 32
        anchors.bottomMargin: 40
    }
}
