import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property WithdrawHandeler page
    // Drawn within a tab that has its own way out, the page has no close button of its own.
    property bool closable: true

    objectName: "withdrawPage"
    title: qsTr("Withdraw")
    onBack: page.OnBack()
    actions: IconButton {
        objectName: "withdrawClose"
        visible: root.closable
        text: qsTr("Close")
        iconName: "close"
        onClicked: root.page.Onclosebutton()
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1200, parent.width)
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 32

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                PlainLabel { text: qsTr("Winnings you can withdraw"); color: Theme.textMuted }
                RichLabel { objectName: "withdrawBalance"; markup: root.page.winnings; bold: true }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "bank"; size: Theme.icon }
                PlainLabel { objectName: "withdrawBank"; text: root.page.bankName; size: Theme.fontSmall }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                FormField {
                    objectName: "withdrawAmount"
                    width: 640
                    label: qsTr("Amount in rupees, 100 to 1000")
                    prefix: "₹"
                    text: root.page.amountText
                    maximumLength: 9
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*[.]?[0-9]*/ }
                    onEdited: text => root.page.OnEditValueInputFld(text)
                    input.onEditingFinished: root.page.OnEndEditInput(input.text)
                    onAccepted: root.page.OnWithDrawBtnClick()
                }
                IconButton {
                    objectName: "withdrawPlus"
                    width: Theme.control
                    height: Theme.control
                    anchors.bottom: parent.bottom
                    text: qsTr("More")
                    iconName: "plus"
                    onClicked: root.page.OnPlusBtnClick()
                }
            }

            NoticeLine { objectName: "withdrawError"; width: parent.width; markup: root.page.errorTxt }

            GameButton {
                objectName: "withdrawButton"
                width: parent.width
                primary: true
                enabled: root.page.canRequest
                text: qsTr("Request withdrawal")
                iconName: "withdraw"
                onClicked: root.page.OnWithDrawBtnClick()
            }
        }
    }
}
