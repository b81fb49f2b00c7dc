import QtQuick
import Rummy.Theme
import Rummy.Accounts

Item {
    id: root

    required property LoginHandler page

    objectName: "signInPage"

    Backdrop {}

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 140
        width: 900

        Picture { width: parent.width; height: 300; name: "marks/logo" }
        Picture { width: parent.width; height: 640; name: "lobby/hero" }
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

            Row {
                spacing: Theme.gap

                IconButton {
                    objectName: "backButton"
                    visible: root.page.panel !== LoginHandler.Landing
                    text: qsTr("Back")
                    iconName: "back"
                    onClicked: root.page.OnBack()
                }
                PlainLabel {
                    height: Theme.touch
                    size: Theme.fontTitle
                    bold: true
                    text: [qsTr("Welcome"), qsTr("Sign in with e-mail"), qsTr("Sign in with mobile"), qsTr("Create an account")][root.page.panel]
                }
            }
            LandingForm { visible: root.page.panel === LoginHandler.Landing; page: root.page }
            EmailForm { visible: root.page.panel === LoginHandler.Email; page: root.page }
            MobileForm { visible: root.page.panel === LoginHandler.Mobile; page: root.page.loginMobile }
            RegisterForm {
                visible: root.page.panel === LoginHandler.Register && !root.page.codePopup.shown
                page: root.page.registration
            }
            CodeForm { visible: root.page.codePopup.shown; page: root.page.codePopup }
        }
    }
}
