import QtQuick
import Rummy.Theme
import Rummy.Foundation

Item {
    required property UIHandler page

    objectName: "notificationPanel"

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: notice.width + 2 * Theme.margin
        height: Theme.control
        border.color: Theme.warning

        PlainLabel {
            id: notice
            anchors.centerIn: parent
            text: qsTr("Your account could not be loaded. Please try again.")
        }
    }
}
