import QtQuick
import Rummy.Accounts

HesterayMoneySheet {
    id: root

    required property DepositHandeler page

    DepositPage { anchors.fill: parent; page: root.page; closable: false }
}
