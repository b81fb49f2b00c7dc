import QtQuick
import Rummy.Theme
import Rummy.Accounts

FormColumn {
    id: form

    required property RegistrationForm page
    readonly property real half: (width - Theme.gap) / 2

    spacing: 12
    onVisibleChanged: if (visible) name.forceActiveFocus()

    RegularExpressionValidator {
        id: passwordFilter
        regularExpression: /[!#-_a-}]*/
    }

    Row {
        spacing: Theme.gap

        FormField {
            id: name
            objectName: "userNameField"
            width: form.half
            label: qsTr("User name")
            text: form.page.userName
            validator: RegularExpressionValidator { regularExpression: /[a-zA-Z0-9]*/ }
            onEdited: text => form.page.userName = text
            onAccepted: form.page.RegisterUser()
        }
        MobileField {
            width: form.half
            text: form.page.mobileNo
            onEdited: text => form.page.mobileNo = text
            input.onEditingFinished: form.page.OnMobileEditEnded()
            onAccepted: form.page.RegisterUser()
        }
    }
    EmailField {
        label: qsTr("E-mail address (ending in @%1)").arg(form.page.mailDomain)
        text: form.page.email
        onEdited: text => form.page.email = text
        onAccepted: form.page.RegisterUser()
    }
    Row {
        spacing: Theme.gap

        PasswordField {
            id: password
            objectName: "passwordField"
            width: form.half
            label: qsTr("Password")
            text: form.page.password
            uncovered: form.page.showPasswordRegister
            onEyeClicked: form.page.ShowPasswordRegister()
            validator: passwordFilter
            onEdited: text => form.page.password = text
            onAccepted: form.page.RegisterUser()
        }
        FormField {
            objectName: "rePasswordField"
            width: form.half
            label: qsTr("Password again")
            secret: password.secret
            text: form.page.rePassword
            validator: passwordFilter
            onEdited: text => form.page.rePassword = text
            onAccepted: form.page.RegisterUser()
        }
    }
    CheckField {
        objectName: "termsToggle"
        width: parent.width
        text: qsTr("I am 18 or older and accept the terms and conditions")
        on: form.page.agreeTerms
        onClicked: form.page.agreeTerms = !on
    }
    NoticeLine { objectName: "errorText"; width: parent.width; markup: form.page.errorText }
    GameButton {
        objectName: "submitButton"
        width: parent.width
        primary: true
        text: qsTr("Register")
        onClicked: form.page.RegisterUser()
    }
}
