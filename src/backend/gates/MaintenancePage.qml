import QtQuick
import Rummy.Theme
import Rummy.Backend

DialogFrame {
    id: dialog

    required property ServerMaintainanceHandler page

    objectName: "maintenancePage"
    title: qsTr("Back soon")
    picture: "lobby/maintenance"

    DialogMessage {
        markup: qsTr("The game is under maintenance. Please come back a little later.")
    }
    GameButton {
        objectName: "okButton"
        width: parent.width
        text: qsTr("OK")
        onClicked: dialog.page.onClickOk()
    }
}
