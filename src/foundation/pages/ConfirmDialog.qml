import QtQuick
import Rummy.Theme
import Rummy.Foundation

DialogFrame {
    id: dialog

    required property AlertDialogPopupAction page

    objectName: "confirmDialog"
    title: page.header

    DialogMessage {
        objectName: "confirmMessage"
        markup: dialog.page.alertMessage
    }
    DialogButtons {
        objectName: "confirm"
        positive: dialog.page.positiveText
        negative: dialog.page.negativeText
        onAccepted: dialog.page.OnPositiveBtnClicked()
        onRejected: dialog.page.OnNegativeBtnClicked()
    }
}
