// The bank account and the identity verification as two tabs. The page of the tab in front is
// drawn below the tabs, by a sheet of its own; all stop short of the tab bar.
import QtQuick
import Rummy.Theme
import Rummy.Accounts

Item {
    id: root

    required property KycbankHandler page

    objectName: "kycBankPage"

    PageFrame {
        width: parent.width
        height: parent.height - Theme.tabBar
        title: qsTr("Verification")
        onBack: root.page.HideMe()

        Segments {
            objectName: "kycBankTab"
            width: parent.width
            options: [qsTr("Bank account"), qsTr("Identity")]
            current: root.page.BankToggle ? 0 : 1
            onChosen: index => index === 0 ? root.page.Showbanktab() : root.page.ShowKyctab()
        }
    }
}
