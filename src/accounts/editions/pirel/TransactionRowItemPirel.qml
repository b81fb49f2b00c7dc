// One transaction with its serial number: amount and type, date, id and status.
import QtQuick
import Rummy.Theme

Rectangle {
    id: row

    // "serial", "transaction_amount", "trans_type", "transaction_date", "transaction_id" and
    // "transaction_status", as text.
    required property var transaction

    height: 200
    radius: Theme.radius
    color: Theme.well
    border.width: Theme.line
    border.color: Theme.outline

    PlainLabel {
        objectName: "serialtext"
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        text: row.transaction.serial
        color: Theme.textFaint
        bold: true
    }
    Column {
        x: 128
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 32
        spacing: 8

        Item {
            width: parent.width
            height: 56
            PlainLabel { objectName: "typeTxt"; text: row.transaction.trans_type; bold: true }
            PlainLabel {
                objectName: "amountTxt"
                anchors.right: parent.right
                text: "₹" + row.transaction.transaction_amount
                bold: true
                color: Theme.goldLight
            }
        }
        Item {
            width: parent.width
            height: 48
            PlainLabel { objectName: "dateTxt"; text: row.transaction.transaction_date; size: Theme.fontSmall; color: Theme.textMuted }
            PlainLabel {
                objectName: "statusTxt"
                anchors.right: parent.right
                text: row.transaction.transaction_status
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }
        PlainLabel {
            objectName: "idTxt"
            width: parent.width
            text: row.transaction.transaction_id ? "#" + row.transaction.transaction_id : ""
            size: Theme.fontCaption
            color: Theme.textFaint
            elide: Text.ElideRight
        }
    }
}
