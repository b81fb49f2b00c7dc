import QtQuick
import Rummy.Theme
import Rummy.Foundation

DialogFrame {
    id: dialog

    required property UpdateVersionPopup page

    objectName: "updatePopup"
    title: qsTr("New version")
    picture: "lobby/update"
    popMs: 300
    dimMs: 800

    DialogMessage {
        objectName: "updateMessage"
        markup: dialog.page.message
    }
    DialogMessage {
        objectName: "updateProgress"
        visible: dialog.page.downloading
        markup: dialog.page.progressText
        color: Theme.goldLight
    }
    DialogButtons {
        objectName: "update"
        visible: !dialog.page.downloading
        positive: qsTr("Update")
        negative: qsTr("Exit")
        onAccepted: dialog.page.OnUpdateAppBtnClicked()
        onRejected: dialog.page.OnExitAppBtnClicked()
    }
}
