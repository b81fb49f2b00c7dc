import QtQuick
import Rummy.Theme
import Rummy.Backend

DialogFrame {
    id: dialog

    required property MultipleLoginDetectionHandler page

    objectName: "multipleLoginPage"
    title: qsTr("Signed in elsewhere")

    DialogMessage {
        objectName: "countDownText"
        markup: qsTr("Your account is in use on another device. Signing out in %1").arg(dialog.page.countdownTime)
    }
    Rectangle {
        objectName: "autoLogoutTimer"
        height: 16
        radius: height / 2
        color: Theme.goldLight

        NumberAnimation on width {
            running: dialog.page.shown
            from: dialog.contentWidth
            to: 0
            duration: dialog.page.totalTime * 1000
        }
    }
}
