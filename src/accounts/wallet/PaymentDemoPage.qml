import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property PaymentDemo page

    objectName: "paymentDemo"
    title: qsTr("Payment demo")
    hasBack: false

    Panel {
        anchors.centerIn: parent
        width: 1100
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 48

            GameButton {
                objectName: "paymentBtn"
                width: parent.width
                primary: true
                text: qsTr("Pay ₹100")
                iconName: "rupee"
                onClicked: root.page.OnPaymentBtnClicked()
            }
            PlainLabel {
                objectName: "resultTxt"
                width: parent.width
                text: root.page.resultTxt
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
