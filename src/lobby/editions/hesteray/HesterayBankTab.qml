// The bank tab: the balance that the chosen money page concerns, the bank account's state, and
// the toggles of the money pages, whose page is drawn below them.
import QtQuick
import Rummy.Theme
import Rummy.Accounts

Item {
    id: root

    required property BankTabHesteray page

    objectName: "bankTab"

    Connections {
        target: root.page
        function onSlidAway() {
            slide.restart();
        }
        function onSlidBack() {
            slide.stop();
            slider.y = 0;
        }
        function onShownChanged() {
            slide.stop();
            slider.y = 0;
            dropdown.offset = dropdown.scrollUpPos;
        }
    }
    NumberAnimation {
        id: slide
        target: slider
        property: "y"
        to: 1050
        duration: Math.round(root.page.slideSeconds * 1000)
    }

    Item {
        id: slider
        objectName: "bankTabSlider"

        width: parent.width
        height: parent.height - Theme.tabBar

        PageFrame {
            anchors.fill: parent
            title: qsTr("Bank")
            onBack: root.page.OnBack()

            // The balance reaches down to the bank's line, which sits right over the toggles.
            Panel {
                id: balance

                width: parent.width
                height: toggles.y - 140 - 2 * Theme.gap

                Column {
                    anchors.centerIn: parent
                    spacing: 20

                    PlainLabel {
                        objectName: "bankTabCaption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.page.notificationText
                        color: Theme.textMuted
                    }
                    Amount {
                        objectName: "bankTabAmount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.page.amount
                        cash: true
                        size: Theme.fontDisplay
                        color: Theme.goldLight
                    }
                }
            }

            Pressable {
                objectName: "bankStatusButton"
                y: balance.height + Theme.gap
                width: parent.width
                height: 140
                text: root.page.bankStatus
                onClicked: dropdown.scrollDown()

                background: Rectangle {
                    radius: Theme.radius
                    color: Theme.well
                    border.width: Theme.line
                    border.color: root.page.bankApproved ? Theme.good : Theme.outline
                }
                Row {
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap

                    Icon { anchors.verticalCenter: parent.verticalCenter; icon: root.page.bankApproved ? "check_circle" : "bank"; tone: root.page.bankApproved ? "" : "gold" }
                    PlainLabel { objectName: "bankStatus"; anchors.verticalCenter: parent.verticalCenter; text: root.page.bankStatus; bold: true }
                }
                Icon { anchors.right: parent.right; anchors.rightMargin: Theme.margin; anchors.verticalCenter: parent.verticalCenter; icon: "chevron_right" }
            }

            Segments {
                id: toggles

                objectName: "moneyToggle"
                y: Theme.sheetTop - 160 - Theme.control - Theme.gap
                width: parent.width
                options: [qsTr("Deposit"), qsTr("Withdraw"), qsTr("History")]
                current: root.page.toggle
                onChosen: index => root.page.ChooseToggle(index)
            }

            // The bank account drops down over the balance, clear of the toggles.
            BankDropdown {
                id: dropdown
                width: parent.width
                height: balance.height + Theme.gap + 140
                z: 1

                Panel {
                    objectName: "bankDropdown"
                    anchors.fill: parent
                    border.color: Theme.gold

                    InputBlocker {}
                    PlainLabel {
                        x: Theme.margin
                        y: 36
                        text: root.page.bankStatus
                        size: Theme.fontLarge
                        bold: true
                    }
                    IconButton {
                        objectName: "dropdownClose"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        y: Theme.gap
                        flat: true
                        text: qsTr("Close")
                        iconName: "chevron_up"
                        onClicked: dropdown.scrollUp()
                    }
                    BankLines {
                        x: Theme.margin
                        y: 140
                        prefix: "dropdown"
                        bank: root.page.bank
                    }
                    GameButton {
                        objectName: "dropdownBankButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 36
                        width: 640
                        primary: !root.page.bankApproved
                        text: root.page.bank.filled ? qsTr("Bank details") : qsTr("Add bank details")
                        iconName: "bank"
                        onClicked: root.page.OpenBank()
                    }
                }
            }
        }
    }
}
