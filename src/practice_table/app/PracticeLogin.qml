// The practice app's first page: sign in, register, or play as a guest.
import QtQuick
import Rummy.Theme
import Rummy.Practice

Item {
    id: root

    required property WebForms page

    objectName: "practiceLogin"

    Backdrop {}

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 140
        width: 900
        spacing: Theme.gap

        Picture { width: parent.width; height: 300; name: "marks/logo" }
        PlainLabel { width: parent.width; text: root.page.heading; size: Theme.fontTitle; bold: true; color: Theme.goldLight; horizontalAlignment: Text.AlignHCenter }
        PlainLabel { width: parent.width; text: qsTr("Sign in with your web account, or play as a guest."); color: Theme.textMuted; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
    }

    Panel {
        x: 1130
        anchors.verticalCenter: parent.verticalCenter
        width: 1100
        height: forms.height + 2 * forms.y

        Column {
            id: forms
            x: Theme.margin
            y: 40
            width: parent.width - 2 * x
            spacing: Theme.gap

            PlainLabel { text: root.page.registering ? qsTr("Register") : qsTr("Sign in"); size: Theme.fontTitle; bold: true }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: !root.page.registering

                FormField {
                    objectName: "userNameField"
                    width: parent.width
                    label: qsTr("User name or e-mail")
                    text: root.page.email
                    focus: true
                    onEdited: text => root.page.email = text
                    onAccepted: root.page.LoginClick()
                }
                FormField {
                    objectName: "passwordField"
                    width: parent.width
                    label: qsTr("Password")
                    secret: true
                    text: root.page.password
                    onEdited: text => root.page.password = text
                    onAccepted: root.page.LoginClick()
                }
                GameButton { objectName: "signInButton"; width: parent.width; primary: true; text: qsTr("Sign in"); onClicked: root.page.LoginClick() }
                PlainLabel { width: parent.width; text: qsTr("Leave a field empty to play as a guest."); size: Theme.fontCaption; color: Theme.textMuted }
                LinkButton { objectName: "registerLink"; text: qsTr("New here? Register"); onClicked: root.page.registering = true }
            }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: root.page.registering

                FormField { objectName: "newUserNameField"; width: parent.width; label: qsTr("User name"); text: root.page.userName; onEdited: text => root.page.userName = text }
                FormField { objectName: "newPasswordField"; width: parent.width; label: qsTr("Password"); secret: true; text: root.page.newPassword; onEdited: text => root.page.newPassword = text }
                FormField { objectName: "newEmailField"; width: parent.width; label: qsTr("E-mail"); text: root.page.newEmail; onEdited: text => root.page.newEmail = text }
                FormField { objectName: "phoneField"; width: parent.width; label: qsTr("Phone number"); text: root.page.phoneNumber; onEdited: text => root.page.phoneNumber = text; onAccepted: root.page.RegisterClick() }
                GameButton { objectName: "registerButton"; width: parent.width; primary: true; text: qsTr("Register"); onClicked: root.page.RegisterClick() }
                LinkButton { objectName: "backToSignIn"; text: qsTr("I have an account"); onClicked: root.page.registering = false }
            }
        }
    }
}
