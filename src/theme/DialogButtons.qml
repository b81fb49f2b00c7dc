// The one or two buttons that end a dialog, named objectName + "Positive" and "Negative".
import QtQuick

Row {
    id: row

    property string positive
    property string negative
    readonly property real buttonWidth: Math.min(400, (parent.width - spacing) / 2)

    signal accepted
    signal rejected

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 32

    GameButton {
        objectName: row.objectName + "Negative"
        visible: text !== ""
        width: Math.max(implicitWidth, row.buttonWidth)
        text: row.negative
        onClicked: row.rejected()
    }
    GameButton {
        objectName: row.objectName + "Positive"
        width: Math.max(implicitWidth, row.buttonWidth)
        focus: true
        primary: true
        text: row.positive
        onClicked: row.accepted()
    }
}
