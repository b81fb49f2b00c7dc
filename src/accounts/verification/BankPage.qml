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
        width: Math.min(1500, parent.width)
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 20

            Grid {
                id: fields
                width: parent.width
                // One field to a row on an upright screen.
                columns: width < 1200 ? 1 : 2
                spacing: Theme.gap

                FormField {
                    objectName: "bankHolder"
                    width: (parent.width - (fields.columns - 1) * Theme.gap) / fields.columns
                    label: qsTr("Account holder's name")
                    text: root.page.accountName
                    readOnly: !root.page.editable
                    maximumLength: 100
                    // The page keeps the letters it can hold and says why it left the others out.
                    mirrored: true
                    onEdited: text => root.page.SetAccountName(text)
                }
                FormField {
                    objectName: "bankAccount"
                    width: (parent.width - (fields.columns - 1) * Theme.gap) / fields.columns
                    label: qsTr("Account number")
                    text: root.page.accountNumber
                    readOnly: !root.page.editable
                    maximumLength: 34
                    onEdited: text => root.page.SetAccountNumber(text)
                }
                FormField {
                    objectName: "bankIfsc"
                    width: (parent.width - (fields.columns - 1) * Theme.gap) / fields.columns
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
                    width: (parent.width - (fields.columns - 1) * Theme.gap) / fields.columns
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
