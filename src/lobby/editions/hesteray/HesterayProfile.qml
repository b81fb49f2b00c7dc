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
            id: column

            width: parent.width
            spacing: Theme.gap

            // The player's card takes what the others leave of the page, and gives it back as the
            // bank card opens.
            Panel {
                id: hero

                readonly property real others: {
                    let total = 0;
                    for (let i = 0; i < column.children.length; ++i) {
                        const child = column.children[i];
                        if (child !== hero && child.visible)
                            total += child.height + column.spacing;
                    }
                    return total;
                }

                width: parent.width
                height: Math.max(300, column.parent.height - others)

                // Tall, the card stands the picture over the name; short, beside it.
                Grid {
                    readonly property bool tall: hero.height >= 640

                    x: tall ? (parent.width - width) / 2 : Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    columns: tall ? 1 : 2
                    spacing: tall ? Theme.gap * 2 : Theme.margin
                    horizontalItemAlignment: tall ? Grid.AlignHCenter : Grid.AlignLeft
                    verticalItemAlignment: Grid.AlignVCenter

                    Pressable {
                        id: edit

                        readonly property int size: parent.tall ? Math.min(360, hero.height - 340) : 200

                        objectName: "editButton"
                        width: size
                        height: size
                        radius: size / 2
                        text: qsTr("Picture and name")
                        onClicked: root.page.OpenAvatarPicker()

                        Avatar { size: edit.size; source: root.page.picture }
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
                        spacing: 20

                        PlainLabel { objectName: "profileName"; anchors.horizontalCenter: parent.horizontalCenter; text: root.page.profileName; size: Theme.fontTitle; bold: true }
                        Amount { objectName: "profileAmount"; anchors.horizontalCenter: parent.horizontalCenter; text: root.page.cash; cash: true; size: Theme.fontLarge }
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
