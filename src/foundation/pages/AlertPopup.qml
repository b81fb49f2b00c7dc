import QtQuick
import Rummy.Theme
import Rummy.Foundation

DialogFrame {
    id: dialog

    required property AlertPopuphandler page

    objectName: "alertPopup"
    title: page.header

    DialogMessage {
        objectName: "alertMessage"
        markup: dialog.page.alertMessage
        color: dialog.page.color
    }
    DialogButtons {
        objectName: "alert"
        positive: dialog.page.buttonText
        onAccepted: dialog.page.AlertResponse()
    }
}
