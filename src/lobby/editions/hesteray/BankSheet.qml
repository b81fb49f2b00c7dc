import QtQuick
import Rummy.Accounts

VerificationSheet {
    id: root

    required property BankHandeler page

    BankPage { anchors.fill: parent; page: root.page }
}
