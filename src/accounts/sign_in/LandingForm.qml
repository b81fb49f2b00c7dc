import QtQuick
import Rummy.Theme
import Rummy.Accounts

FormColumn {
    id: form

    required property LoginHandler page

    PlainLabel {
        bottomPadding: Theme.gap
        text: qsTr("Points, Pool and Deals rummy for two to six players.")
        size: Theme.fontSmall
        color: Theme.textMuted
    }
    GameButton {
        objectName: "guestButton"
        width: parent.width
        primary: true
        text: qsTr("Play as guest")
        iconName: "play"
        onClicked: form.page.OnGuestLoginBtnClicked()
    }
    GameButton {
        objectName: "mobileButton"
        width: parent.width
        text: qsTr("Sign in with mobile")
        iconName: "phone"
        onClicked: form.page.panel = LoginHandler.Mobile
    }
    GameButton {
        objectName: "emailButton"
        width: parent.width
        text: qsTr("Sign in with e-mail")
        iconName: "mail"
        onClicked: form.page.panel = LoginHandler.Email
    }
    LinkButton {
        objectName: "registerButton"
        width: parent.width
        text: qsTr("New here? Create an account")
        onClicked: {
            form.page.panel = LoginHandler.Register;
            form.page.FetchLocation();
        }
    }
    NoticeLine { objectName: "errorText"; width: parent.width; markup: form.page.errorText }
}
