// The bank account on a card that opens from its title to all four lines and closes again.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts
import Rummy.Lobby

Panel {
    id: card

    required property BankDetailsDisplayLumaq bank

    objectName: "bankCard"
    height: state.height
    clip: true

    TweenNesbar { id: state }

    NumberAnimation {
        id: tween

        target: card
        property: "height"
        duration: Math.round(state.tweenSeconds * 1000)
        onFinished: state.OnTweenComplete()
    }
    Connections {
        target: state
        function onTweened(from: int, to: int) {
            tween.from = from;
            tween.to = to;
            tween.restart();
        }
    }
    Connections {
        target: card.bank
        // An approved account greets the player with its mark.
        function onApprovedShown() {
            verified.opacity = 0;
            greet.restart();
        }
    }

    Row {
        x: Theme.margin
        y: 50
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "bank"; tone: "gold" }
        PlainLabel { objectName: "bankCardName"; anchors.verticalCenter: parent.verticalCenter; text: card.bank.bankName; bold: true; opacity: card.bank.filled ? 1 : 0.5 }
        Picture {
            id: verified
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            visible: card.bank.approved
            name: "lobby/verified"

            NumberAnimation on opacity { id: greet; running: false; from: 0; to: 1; duration: 400 }
        }
    }
    IconButton {
        objectName: "bankCardExpand"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 50 - (height - Theme.icon) / 2
        enabled: state.pressable
        flat: true
        text: state.expanded ? qsTr("Fewer details") : qsTr("More details")
        iconName: "chevron_down"
        rotation: state.angle
        onClicked: state.OnClickExpandBtn(card.height)
    }
    Column {
        x: Theme.margin
        // Below the closed card.
        y: 210
        width: card.width - 2 * Theme.margin
        spacing: 12
        opacity: card.bank.filled ? 1 : 0.5

        Repeater {
            model: [
                { label: qsTr("Account holder"), value: card.bank.accountName, name: "bankCardHolder" },
                { label: qsTr("Account number"), value: card.bank.accountNumber, name: "bankCardNumber" },
                { label: qsTr("IFSC code"), value: card.bank.ifscCode, name: "bankCardIfsc" }
            ]

            Row {
                required property var modelData

                spacing: Theme.gap

                PlainLabel { width: 360; text: parent.modelData.label; size: Theme.fontSmall; color: Theme.textMuted }
                PlainLabel { objectName: parent.modelData.name; text: parent.modelData.value; size: Theme.fontSmall; bold: true }
            }
        }
    }
}
