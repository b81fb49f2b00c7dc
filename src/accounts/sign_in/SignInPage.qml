import QtQuick
import Rummy.Theme
import Rummy.Accounts

Item {
    id: root

    required property LoginHandler page
    // Upright, the picture stands above the forms instead of beside them.
    readonly property bool upright: height > width

    objectName: "signInPage"

    Backdrop {}

    Column {
        id: picture
        x: root.upright ? (parent.width - width) / 2 : 140
        y: root.upright ? 100 : (parent.height - height) / 2
        width: 900

        Picture { width: parent.width; height: 300; name: "marks/logo" }
        Picture { width: parent.width; height: 640; name: "lobby/hero" }
    }

    Panel {
        x: root.upright ? Theme.margin : 1130
        y: root.upright ? Math.min(picture.y + picture.height + Theme.margin, parent.height - height - Theme.margin) : (parent.height - height) / 2
        width: root.upright ? parent.width - 2 * Theme.margin : 1100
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
                    onClicked: root.page.panel === LoginHandler.Mobile ? root.page.loginMobile.OnclickGoBack() : root.page.OnBack()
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
