import QtQuick
import Rummy.Theme
import Rummy.Accounts

FormColumn {
    id: form

    required property OneTimeCodeScreen page

    onVisibleChanged: if (visible) code.forceActiveFocus()

    FormField {
        id: code
        objectName: "codeField"
        width: parent.width
        label: form.page.infoMobileNoTxt
        text: form.page.code
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
        input.font.letterSpacing: 32
        input.horizontalAlignment: TextInput.AlignHCenter
        onAccepted: form.page.DoGetValidateMobileOTP()
        onEdited: text => {
            form.page.code = text;
            if (text.length === 4)
                verify.forceActiveFocus();
        }
    }
    LinkButton {
        objectName: "resendButton"
        width: parent.width
        enabled: form.page.canResend
        text: qsTr("Resend OTP") + " " + form.page.timerText
        onClicked: form.page.OnResendOtpBtnClicked()
    }
    NoticeLine { objectName: "errorText"; width: parent.width; markup: form.page.errorText }
    GameButton {
        id: verify
        objectName: "verifyButton"
        width: parent.width
        primary: true
        text: qsTr("Verify & Proceed")
        onClicked: form.page.DoGetValidateMobileOTP()
    }
}
