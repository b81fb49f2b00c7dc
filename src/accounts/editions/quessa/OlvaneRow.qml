// One transaction on a line: amount, type, date and id.
import QtQuick
import Rummy.Theme

Rectangle {
    id: row

    // "transaction_amount", "trans_type", "transaction_date" and "transaction_id", as text.
    required property var transaction

    height: 110
    radius: Theme.radius
    color: Theme.well
    border.width: Theme.line
    border.color: Theme.outline

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 40
        spacing: 48

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            icon: row.transaction.trans_type === "Withdraw" ? "withdraw" : "deposit"
            size: Theme.icon
        }
        PlainLabel { objectName: "olvaneAmount"; width: 260; text: "₹" + row.transaction.transaction_amount; bold: true; color: Theme.goldLight }
        PlainLabel { objectName: "olvaneType"; width: 260; text: row.transaction.trans_type; bold: true }
        PlainLabel { width: 440; text: row.transaction.transaction_date; color: Theme.textMuted }
        // The id takes what the row has left, up to its end.
        PlainLabel {
            id: orderId
            objectName: "olvaneId"
            width: row.width - 2 * 40 - orderId.x
            text: "#" + row.transaction.transaction_id
            color: Theme.textFaint
            elide: Text.ElideRight
        }
    }
}
