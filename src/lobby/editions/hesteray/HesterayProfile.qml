// The profile tab: who the player is, what stands between them and a withdrawal, and the cards of
// their identity and bank account.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts
import Rummy.Lobby

Item {
    id: root

    required property ProfileOptionsLumaq page
    readonly property KYCInfoDisplayLumaq identity: page.identity
    readonly property BankDetailsDisplayLumaq bank: page.bank

    objectName: "profileTab"

    PageFrame {
        width: parent.width
        height: parent.height - Theme.tabBar
        title: qsTr("Profile")
        onBack: root.page.OnBack()

        Column {
            width: parent.width
            spacing: Theme.gap

            Panel {
                width: parent.width
                height: 300

                Row {
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.margin

                    Pressable {
                        objectName: "editButton"
                        width: 200
                        height: 200
                        radius: 100
                        text: qsTr("Picture and name")
                        onClicked: root.page.OpenAvatarPicker()

                        Avatar { size: 200; source: root.page.picture }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: 72
                            height: 72
                            radius: 36
                            color: Theme.gold

                            Icon { anchors.centerIn: parent; icon: "edit"; tone: "dark"; size: 40 }
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 20

                        PlainLabel { objectName: "profileName"; text: root.page.profileName; size: Theme.fontTitle; bold: true }
                        Amount { objectName: "profileAmount"; text: root.page.cash; cash: true; size: Theme.fontLarge }
                    }
                }
            }

            Reminder {
                objectName: "bankReminder"
                visible: root.page.bankReminder
                text: qsTr("Add a bank account for withdrawals")
                iconName: "bank"
                onClicked: root.page.OpenBank()
            }
            Reminder {
                objectName: "kycReminder"
                visible: root.page.kycReminder
                text: qsTr("Verify your identity (KYC)")
                iconName: "id_card"
                onClicked: root.page.OpenKyc()
            }

            Panel {
                width: parent.width
                height: facts.height + 2 * Theme.margin

                Column {
                    id: facts
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.gap

                    FormField { objectName: "emailFact"; width: parent.width; label: qsTr("E-mail address"); text: root.identity.email; readOnly: true; placeholder: "—" }
                    FormField { objectName: "mobileFact"; width: parent.width; label: qsTr("Mobile number"); text: root.identity.mobileNumber; readOnly: true; placeholder: "—" }
                    FormField {
                        objectName: "dob"
                        width: parent.width
                        label: qsTr("Date of birth")
                        text: root.identity.dob
                        readOnly: true

                        IconButton {
                            objectName: "dobButton"
                            enabled: root.identity.canEnterDob
                            flat: true
                            text: qsTr("Enter the date of birth")
                            iconName: "calendar"
                            onClicked: root.identity.OnDOBBtnClicked()
                        }
                    }
                }
            }

            BankCard { width: parent.width; bank: root.bank }
        }
    }

    component Reminder: Pressable {
        id: reminder

        property string iconName

        width: parent.width
        height: 120

        background: Rectangle {
            radius: Theme.radius
            color: Theme.well
            border.width: Theme.line
            border.color: Theme.warning
        }
        Row {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; icon: reminder.iconName; tone: "gold" }
            PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: reminder.text; size: Theme.fontSmall; bold: true }
        }
        Icon { anchors.right: parent.right; anchors.rightMargin: Theme.margin; anchors.verticalCenter: parent.verticalCenter; icon: "chevron_right" }
    }
}
