import QtQuick
import Rummy.Theme
import Rummy.Foundation

Rectangle {
    id: cover

    required property LodingHandiler page
    readonly property bool offline: page.textval !== ""

    objectName: offline ? "reconnectionPanel" : "loadingPage"
    color: offline ? Qt.alpha(Theme.night, 0.94) : Theme.glass

    InputBlocker {}

    Column {
        anchors.centerIn: parent
        spacing: 40

        EmptyState {
            visible: cover.offline
            picture: "lobby/offline"
            text: cover.page.textval
        }
        // On a card of its own, the spinner stands in the middle of the window and not on
        // whatever part of the page below happens to be there.
        Panel {
            objectName: "loadingCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240

            Spinner { anchors.centerIn: parent }
        }
    }
}
