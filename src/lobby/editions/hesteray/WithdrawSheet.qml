import QtQuick
import Rummy.Accounts

HesterayMoneySheet {
    id: root

    required property WithdrawHandeler page

    WithdrawPage { anchors.fill: parent; page: root.page; closable: false }
}
