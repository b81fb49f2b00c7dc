import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property BankHandeler page

    objectName: "bankPage"
    title: qsTr("Bank details")
    onBack: page.OnBack()
    actions: IconButton {
        objectName: "bankClose"
        text: qsTr("Close")
        iconName: "close"
        onClicked: root.page.Onclosebutton()
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1500
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 20

            Grid {
                width: parent.width
                columns: 2
                spacing: Theme.gap

                FormField {
                    objectName: "bankHolder"
                    width: (parent.width - Theme.gap) / 2
                    label: qsTr("Account holder's name")
                    text: root.page.accountName
                    readOnly: !root.page.editable
                    maximumLength: 100
                    validator: RegularExpressionValidator { regularExpression: /[A-Za-z ]*/ }
                    onEdited: text => root.page.SetAccountName(text)
                }
                FormField {
                    objectName: "bankAccount"
                    width: (parent.width - Theme.gap) / 2
                    label: qsTr("Account number")
                    text: root.page.accountNumber
                    readOnly: !root.page.editable
                    maximumLength: 34
                    onEdited: text => root.page.SetAccountNumber(text)
                }
                FormField {
                    objectName: "bankIfsc"
                    width: (parent.width - Theme.gap) / 2
                    label: qsTr("IFSC code")
                    text: root.page.ifsc
                    readOnly: !root.page.editable
                    maximumLength: 11
                    validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]*/ }
                    onEdited: text => root.page.SetIfsc(text)
                    input.onEditingFinished: root.page.ValidateIFSCCode(input.text)
                }
                FormField {
                    objectName: "bankName"
                    width: (parent.width - Theme.gap) / 2
                    label: qsTr("Bank, found from the IFSC code")
                    text: root.page.branch
                    readOnly: !root.page.editable
                    maximumLength: 100
                    onEdited: text => root.page.SetBranch(text)
                }
            }

            NoticeLine { objectName: "bankNotice"; width: parent.width; markup: root.page.notification }

            GameButton {
                objectName: "bankSubmit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 800
                primary: true
                enabled: root.page.canSubmit
                text: qsTr("Save the account")
                iconName: "bank"
                onClicked: root.page.OnClickUpdateButton()
            }
        }
    }
}
