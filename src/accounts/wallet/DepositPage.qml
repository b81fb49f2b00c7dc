pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property DepositHandeler page
    // Drawn within a tab that has its own way out, the page has no close button of its own.
    property bool closable: true

    objectName: "depositPage"
    title: qsTr("Add cash")
    onBack: page.OnBack()
    actions: IconButton {
        objectName: "depositClose"
        visible: root.closable
        text: qsTr("Close")
        iconName: "close"
        onClicked: root.page.Onclosebutton()
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1200, parent.width)
        height: parent.height

        Column {
            id: form

            // On a tall page the rows spread out over it rather than bunch in its middle.
            readonly property real rows: {
                let total = 0;
                let count = 0;
                for (let i = 0; i < form.children.length; ++i) {
                    const child = form.children[i];
                    if (!child.visible)
                        continue;
                    total += child.height;
                    ++count;
                }
                return count < 2 ? 28 : (parent.height - 2 * Theme.margin - total) / (count - 1);
            }

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Math.max(28, Math.min(160, rows))
            visible: !root.page.waiting

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                PlainLabel { text: qsTr("Cash balance"); color: Theme.textMuted }
                RichLabel { objectName: "depositBalance"; markup: root.page.goldAmount; bold: true }
            }

            Rectangle {
                objectName: "bonusBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.page.showBonus
                width: bonusText.implicitWidth + 64
                height: 72
                radius: 36
                color: Theme.goldDark
                PlainLabel {
                    id: bonusText
                    anchors.centerIn: parent
                    text: qsTr("%1% bonus on your first deposit").arg(root.page.bonusPercent)
                    size: Theme.fontSmall
                    bold: true
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                IconButton {
                    objectName: "minusButton"
                    width: Theme.control
                    height: Theme.control
                    anchors.bottom: parent.bottom
                    enabled: root.page.canMinus
                    text: qsTr("Less")
                    iconName: "minus"
                    onClicked: root.page.OnMinusBtnClick()
                }
                FormField {
                    id: amountField
                    objectName: "amountInput"
                    width: 560
                    label: qsTr("Amount in rupees, 25 to 10000")
                    prefix: "₹"
                    text: root.page.amountText
                    mirrored: true
                    maximumLength: 7
                    // A point or a comma stays until the edit ends, which turns what is no whole
                    // number into 0.
                    validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
                    input.inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onEdited: text => root.page.OnEditValueInputFld(text)
                    input.onEditingFinished: {
                        root.page.OnEndEditInput(input.text);
                        if (root.page.quickToggle.length > 0)
                            root.page.OnEndEditValueInputFld();
                    }
                    onAccepted: root.page.OnDepositBtnClick()
                }
                IconButton {
                    objectName: "plusButton"
                    width: Theme.control
                    height: Theme.control
                    anchors.bottom: parent.bottom
                    enabled: root.page.canPlus
                    text: qsTr("More")
                    iconName: "plus"
                    onClicked: root.page.OnPlusBtnClick()
                }
            }

            Row {
                id: quick
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Repeater {
                    model: [100, 500, 1000, 2000]

                    GameButton {
                        required property int modelData
                        required property int index
                        // With quick-amount toggles a chip stands for its amount, lit while on;
                        // without them it adds its amount to the field.
                        readonly property bool toggle: root.page.quickToggle.length > index

                        objectName: "quick" + modelData
                        width: Math.min(220, (quick.parent.width - 3 * quick.spacing) / 4)
                        text: (toggle ? "₹" : "+ ₹") + modelData
                        primary: toggle && root.page.quickToggle[index]
                        Accessible.checkable: toggle
                        Accessible.checked: primary
                        onClicked: toggle ? root.page.ToggleQuickAmount(index, modelData)
                                          : root.page.AddDepositAmount(modelData)
                    }
                }
            }

            NoticeLine {
                objectName: "depositError"
                width: parent.width
                markup: root.page.errorCode
            }

            GameButton {
                objectName: "depositButton"
                width: parent.width
                primary: true
                enabled: root.page.canDeposit
                text: qsTr("Add ₹%1").arg(root.page.amountText === "" ? "0" : root.page.amountText)
                iconName: "deposit"
                onClicked: root.page.OnDepositBtnClick()
            }
            PlainLabel {
                width: parent.width
                text: qsTr("The payment page opens in your browser. Come back here when you have paid.")
                color: Theme.textMuted
                size: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Column {
            objectName: "depositWaiting"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 40
            visible: root.page.waiting

            Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "deposit"; tone: "gold"; size: 128 }
            PlainLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Waiting for your payment of ₹%1").arg(root.page.amountText)
                size: Theme.fontLarge
                bold: true
            }
            PlainLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.page.paymentAddress === ""
                      ? qsTr("Pay on the page that opened in your browser, then come back here. Cancel stops waiting and looks one last time.")
                      : qsTr("No browser opened. Open this address in a browser to pay, then come back here.")
                color: Theme.textMuted
            }
            FormField {
                id: address

                objectName: "paymentAddress"
                width: parent.width
                visible: root.page.paymentAddress !== ""
                label: qsTr("Payment page")
                text: root.page.paymentAddress
                readOnly: true
                // The address reads from its start.
                input.onTextChanged: address.input.cursorPosition = 0

                IconButton {
                    objectName: "paymentAddressCopy"
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    text: qsTr("Copy")
                    iconName: "copy"
                    onClicked: {
                        address.input.selectAll();
                        address.input.copy();
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                GameButton {
                    objectName: "depositCancel"
                    width: 400
                    text: qsTr("Cancel")
                    onClicked: root.page.Onclosebutton()
                }
                GameButton {
                    objectName: "depositCheck"
                    width: 400
                    primary: true
                    iconName: "check"
                    text: qsTr("I have paid")
                    onClicked: root.page.validatePayment()
                }
            }
        }
    }
}
