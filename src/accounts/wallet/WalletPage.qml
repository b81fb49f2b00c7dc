import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property WalletHandeler page

    objectName: "walletPage"
    title: qsTr("Wallet")
    onBack: page.OnBack()

    Panel {
        id: card
        width: 720
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 32

            Avatar { anchors.horizontalCenter: parent.horizontalCenter; size: 240; source: root.page.picture }
            PlainLabel {
                objectName: "walletName"
                width: parent.width
                text: root.page.shortName
                size: Theme.fontLarge
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.page.kycApproved ? "check_circle" : "warning"
                    size: Theme.icon
                }
                PlainLabel {
                    objectName: "kycStatus"
                    text: qsTr("KYC: %1").arg(root.page.kycStatus)
                    color: root.page.kycApproved ? Theme.good : Theme.warning
                    size: Theme.fontSmall
                    bold: true
                }
            }
        }
    }

    Panel {
        x: card.width + 40
        width: parent.width - x
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 40

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 120

                Column {
                    spacing: 8
                    PlainLabel { text: qsTr("Cash"); color: Theme.textMuted; size: Theme.fontSmall }
                    Amount { objectName: "walletCash"; text: root.page.cash; cash: true; size: Theme.fontDisplay }
                }
                Column {
                    spacing: 8
                    PlainLabel { text: qsTr("Practice chips"); color: Theme.textMuted; size: Theme.fontSmall }
                    Amount { objectName: "walletChips"; text: root.page.chips; size: Theme.fontDisplay }
                }
            }

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: Theme.gap

                GameButton {
                    objectName: "walletDeposit"
                    width: 420
                    primary: true
                    text: qsTr("Add cash")
                    iconName: "deposit"
                    onClicked: root.page.OnDepositClicked()
                }
                GameButton {
                    objectName: "walletWithdraw"
                    width: 420
                    text: qsTr("Withdraw")
                    iconName: "withdraw"
                    onClicked: root.page.OnWithDrawBtnClicked()
                }
                GameButton {
                    objectName: "walletHistory"
                    width: 420
                    text: qsTr("History")
                    iconName: "history"
                    onClicked: root.page.OnHistoryClicked()
                }
                GameButton {
                    objectName: "walletKyc"
                    width: 420
                    text: qsTr("Identity (KYC)")
                    iconName: "id_card"
                    onClicked: root.page.OnKycClicked()
                }
                GameButton {
                    objectName: "walletBank"
                    width: 420
                    text: qsTr("Bank details")
                    iconName: "bank"
                    onClicked: root.page.OnBankDetailsClicked()
                }
            }
        }
    }
}
