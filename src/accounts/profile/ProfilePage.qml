import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property ProfileHandeler page
    readonly property var facts: page.facts
    // Upright, the player's card stands above the facts instead of beside them.
    readonly property bool upright: height > width
    readonly property int columns: upright ? 1 : 2

    objectName: "profilePage"
    title: qsTr("Profile")
    onBack: page.OnBack()

    Panel {
        id: card
        width: root.upright ? parent.width : 720
        height: root.upright ? 760 : parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 32

            Avatar { anchors.horizontalCenter: parent.horizontalCenter; size: 280; source: root.page.picture; tint: root.page.tint }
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
        x: root.upright ? 0 : card.width + 40
        y: root.upright ? card.height + 40 : 0
        width: parent.width - x
        height: parent.height - y

        Grid {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            columns: root.columns
            spacing: root.upright ? 20 : Theme.margin

            ProfileFact { columns: root.columns; label: qsTr("E-mail address"); text: root.facts.email }
            ProfileFact { columns: root.columns; label: qsTr("Mobile number"); text: root.facts.mobile }
            ProfileFact {
                columns: root.columns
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
                columns: root.columns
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
            ProfileFact { columns: root.columns; label: qsTr("Games played"); text: root.facts.played }
            ProfileFact { columns: root.columns; label: qsTr("Games won"); text: root.facts.won }
            ProfileFact { columns: root.columns; label: qsTr("Net winnings"); text: root.facts.net }
        }
    }
}
