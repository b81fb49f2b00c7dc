// The holder, number, IFSC code and bank of the player's bank account, faded while they are
// placeholders. The lines are named `prefix` + "Holder", "Number", "Ifsc" and "Bank".
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

Column {
    id: lines

    required property BankDetailsDisplayLumaq bank
    required property string prefix

    spacing: 12
    opacity: bank.filled ? 1 : 0.5

    Repeater {
        model: [
            { label: qsTr("Account holder"), value: lines.bank.accountName, name: "Holder" },
            { label: qsTr("Account number"), value: lines.bank.accountNumber, name: "Number" },
            { label: qsTr("IFSC code"), value: lines.bank.ifscCode, name: "Ifsc" },
            { label: qsTr("Bank"), value: lines.bank.bankName, name: "Bank" }
        ]

        Row {
            required property var modelData

            spacing: Theme.gap

            PlainLabel { width: 360; text: parent.modelData.label; size: Theme.fontSmall; color: Theme.textMuted }
            PlainLabel { objectName: lines.prefix + parent.modelData.name; text: parent.modelData.value; size: Theme.fontSmall; bold: true }
        }
    }
}
