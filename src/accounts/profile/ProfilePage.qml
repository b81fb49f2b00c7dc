import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property ProfileHandeler page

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
                text: root.page.facts.name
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

            ProfileFact { label: qsTr("E-mail address"); text: root.page.facts.email }
            ProfileFact { label: qsTr("Mobile number"); text: root.page.facts.mobile }
            ProfileFact {
                objectName: "dob"
                label: qsTr("Date of birth")
                text: root.page.facts.dob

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
                label: qsTr("Identity (KYC)")
                text: root.page.facts.kyc

                IconButton {
                    objectName: "kycButton"
                    enabled: root.page.canOpenKyc
                    flat: true
                    text: qsTr("Verify the identity")
                    iconName: root.page.facts.kyc === "Approved" ? "check_circle" : "chevron_right"
                    onClicked: root.page.OpenKyc()
                }
            }
            ProfileFact { label: qsTr("Games played"); text: root.page.facts.played }
            ProfileFact { label: qsTr("Games won"); text: root.page.facts.won }
            ProfileFact { label: qsTr("Net winnings"); text: root.page.facts.net }
        }
    }
}
