import QtQuick
import Rummy.Theme
import Rummy.Accounts

FormColumn {
    id: form

    required property LoginHandler page

    onVisibleChanged: if (visible) email.forceActiveFocus()

    EmailField {
        id: email
        text: form.page.email
        onEdited: text => form.page.email = text
        onAccepted: form.page.OnLoginBtnClick()
    }
    PasswordField {
        objectName: "passwordField"
        width: parent.width
        label: qsTr("Password")
        text: form.page.password
        uncovered: form.page.showPassword
        onEyeClicked: form.page.ShowPasswordLogin()
        onEdited: text => form.page.password = text
        onAccepted: form.page.OnLoginBtnClick()
    }
    Row {
        CheckField {
            objectName: "rememberMeToggle"
            width: form.width - forgot.width
            text: qsTr("Remember me")
            on: form.page.rememberMe
            onClicked: form.page.rememberMe = !on
        }
        LinkButton {
            id: forgot
            objectName: "forgotButton"
            text: qsTr("Forgot password?")
            onClicked: form.page.OnForgotPasswordBtnClicked()
        }
    }
    NoticeLine { objectName: "errorText"; width: parent.width; markup: form.page.errorText }
    GameButton {
        objectName: "submitButton"
        width: parent.width
        primary: true
        text: qsTr("Sign in")
        onClicked: form.page.OnLoginBtnClick()
    }
}
