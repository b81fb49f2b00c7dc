import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property Demo page

    objectName: "logDemo"
    title: qsTr("Log demo")
    hasBack: false
    focus: true
    Keys.onSpacePressed: root.page.OnSpacePressed()

    Column {
        anchors.centerIn: parent
        spacing: 32

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Press the space bar")
            color: Theme.textMuted
        }
        PlainLabel {
            objectName: "tapCount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.page.tapCount
            size: Theme.fontDisplay
            bold: true
        }
    }
}
