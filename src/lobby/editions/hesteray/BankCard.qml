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
    Component.onCompleted: state.page = Theme.pageOf(card)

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
        function onOnValueChanged() {
            verified.opacity = 0;
            greet.restart();
        }
    }

    Row {
        x: Theme.margin
        y: 50
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "bank"; tone: "gold" }
        PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Bank account"); bold: true }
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
    BankLines {
        prefix: "bankCard"
        x: Theme.margin
        // Below the closed card.
        y: 210
        bank: card.bank
    }
}
