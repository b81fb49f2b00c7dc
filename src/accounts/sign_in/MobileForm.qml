import QtQuick
import Rummy.Theme
import Rummy.Accounts

FormColumn {
    id: form

    required property OTPPanel page

    FormColumn {
        visible: !form.page.isOtpGenerated
        onVisibleChanged: if (visible) number.forceActiveFocus()

        MobileField {
            id: number
            width: parent.width
            text: form.page.mobileNo
            onEdited: text => form.page.mobileNo = text
            onAccepted: form.page.OnClickGetOTp()
        }
        NoticeLine { objectName: "errorText"; width: parent.width; markup: form.page.errorText }
        GameButton {
            objectName: "submitButton"
            width: parent.width
            primary: true
            text: qsTr("Get OTP")
            onClicked: form.page.OnClickGetOTp()
        }
    }
    CodeForm { visible: form.page.isOtpGenerated; page: form.page }
}
