// The wallet tab: header toggles over the balances and the player's verification.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property WalletGavrinel page

    objectName: "walletPage"
    title: qsTr("Wallet")
    onBack: page.onclickBack()

    Column {
        width: parent.width
        spacing: 40

        // Toggle i is named "walletToggle" + i.
        Rectangle {
            width: parent.width
            height: Theme.control + 16
            radius: Theme.radius
            color: Theme.well
            border.width: Theme.line
            border.color: Theme.outline

            Row {
                Repeater {
                    model: root.page.toggles

                    Pressable {
                        id: toggle

                        required property int index
                        required property ToggleBehaviour modelData

                        objectName: "walletToggle" + index
                        width: (root.width - 2 * Theme.margin) / 3
                        height: Theme.control + 16
                        text: modelData.text
                        Accessible.role: Accessible.PageTab
                        Accessible.checked: modelData.on
                        onClicked: root.page.Choose(index)
                        // The header's own colours for a label that is on and one that is off.
                        Component.onCompleted: {
                            modelData.enabledColor = Theme.goldLight;
                            modelData.disabledColor = Theme.textMuted;
                        }

                        Rectangle {
                            objectName: "checkmark"
                            anchors.fill: parent
                            anchors.margins: 8
                            visible: toggle.modelData.on && toggle.modelData.checkmark
                            radius: Theme.radius - 6
                            color: Theme.raised
                            border.width: Theme.line
                            border.color: Theme.gold
                        }
                        PlainLabel {
                            objectName: "label"
                            anchors.centerIn: parent
                            text: toggle.text
                            bold: true
                            color: toggle.modelData.labelColor
                        }
                    }
                }
            }
        }

        Panel {
            width: parent.width
            height: 620

            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: 20

                PlainLabel { text: qsTr("Cash balance"); color: Theme.textMuted }
                Amount { objectName: "walletCash"; text: root.page.cash; cash: true; size: Theme.fontDisplay }
                Rectangle { width: parent.width; height: Theme.line; color: Theme.outline }
                Repeater {
                    model: [
                        { label: qsTr("Winnings"), value: root.page.winnings, cash: true },
                        { label: qsTr("Deposits"), value: root.page.deposits, cash: true },
                        { label: qsTr("Practice coins"), value: root.page.chips, cash: false }
                    ]

                    Item {
                        required property var modelData

                        width: parent.width
                        height: 80
                        PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.modelData.label }
                        Amount {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.value
                            cash: parent.modelData.cash
                        }
                    }
                }
            }
        }

        Panel {
            width: parent.width
            height: 400

            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: 36

                Repeater {
                    model: [
                        { name: "walletKyc", label: qsTr("Identity"), value: root.page.kycStatus, good: root.page.kycApproved, icon: "id_card" },
                        { name: "walletBank", label: qsTr("Bank account"), value: root.page.bankStatus, good: root.page.bankStatus === qsTr("Approved"), icon: "bank" }
                    ]

                    Pressable {
                        id: fact

                        required property var modelData

                        objectName: modelData.name
                        width: parent.width
                        height: 128
                        text: modelData.label
                        onClicked: modelData.name === "walletKyc" ? root.page.OnKycClicked() : root.page.OnBankDetailsClicked()

                        background: Rectangle {
                            radius: Theme.radius
                            color: fact.down ? Theme.raised : Theme.well
                            border.width: Theme.line
                            border.color: Theme.outline
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 32
                            spacing: 32
                            Icon { anchors.verticalCenter: parent.verticalCenter; icon: fact.modelData.icon }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                PlainLabel { text: fact.modelData.label; bold: true }
                                PlainLabel { text: fact.modelData.value; size: Theme.fontSmall; color: fact.modelData.good ? Theme.good : Theme.warning }
                            }
                        }
                        Icon {
                            anchors.right: parent.right
                            anchors.rightMargin: 32
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "chevron_right"
                        }
                    }
                }
            }
        }

        GameButton {
            objectName: "walletAddCash"
            width: parent.width
            primary: true
            text: qsTr("Add cash")
            iconName: "deposit"
            onClicked: root.page.onClickWithdrawWallet()
        }
    }
}
