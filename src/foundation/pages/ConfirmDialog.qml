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
    PlainLabel {
        objectName: "confirmHint"
        width: parent.width
        visible: text !== ""
        text: dialog.page.hint
        size: Theme.fontCaption
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    DialogButtons {
        objectName: "confirm"
        positive: dialog.page.positiveText
        negative: dialog.page.negativeText
        onAccepted: dialog.page.OnPositiveBtnClicked()
        onRejected: dialog.page.OnNegativeBtnClicked()
    }
}
