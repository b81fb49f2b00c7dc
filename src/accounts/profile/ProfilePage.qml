import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property ProfileHandeler page
    readonly property var facts: page.facts

    objectName: "profilePage"
    title: qsTr("Profile")
    onBack: page.OnBack()

    Panel {
        id: card
        width: 720
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 32

            Avatar { anchors.horizontalCenter: parent.horizontalCenter; size: 280; source: root.page.picture }
            PlainLabel {
                objectName: "profileName"
                width: parent.width
                text: root.facts.name
                size: Theme.fontLarge
                bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                Amount { text: root.page.chips }
                Amount { text: root.page.cash; cash: true }
            }
            GameButton {
                objectName: "editButton"
                width: parent.width
                text: qsTr("Picture and name")
                iconName: "edit"
                onClicked: root.page.OpenAvatarPicker()
            }
            GameButton {
                objectName: "withdrawButton"
                width: parent.width
                text: qsTr("Withdraw")
                iconName: "withdraw"
                onClicked: root.page.OnWithDrawBtnClicked()
            }
        }
    }

    Panel {
        x: card.width + 40
        width: parent.width - x
        height: parent.height

        Grid {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            columns: 2
            spacing: Theme.margin

            ProfileFact { label: qsTr("E-mail address"); text: root.facts.email }
            ProfileFact { label: qsTr("Mobile number"); text: root.facts.mobile }
            ProfileFact {
                objectName: "dob"
                label: qsTr("Date of birth")
                text: root.facts.dob

                IconButton {
                    objectName: "dobButton"
                    enabled: root.page.canEnterDob
                    flat: true
                    text: qsTr("Enter the date of birth")
                    iconName: "calendar"
                    onClicked: root.page.OnDOBBtnClicked()
                }
            }
            ProfileFact {
                objectName: "kycFact"
                label: qsTr("Identity (KYC)")
                text: root.facts.kyc

                Rectangle {
                    objectName: "kycIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    radius: 26
                    color: [Theme.good, Theme.warning, Theme.bad][root.page.kycTint]

                    Icon {
                        anchors.centerIn: parent
                        size: 36
                        tone: "dark"
                        icon: ["check", "clock", "error"][root.page.kycTint]
                    }
                }
                IconButton {
                    objectName: "kycButton"
                    enabled: root.page.canOpenKyc
                    flat: true
                    text: qsTr("Verify the identity")
                    iconName: root.facts.kyc === "Approved" ? "check_circle" : "chevron_right"
                    onClicked: root.page.OpenKyc()
                }
            }
            ProfileFact { label: qsTr("Games played"); text: root.facts.played }
            ProfileFact { label: qsTr("Games won"); text: root.facts.won }
            ProfileFact { label: qsTr("Net winnings"); text: root.facts.net }
        }
    }
}
