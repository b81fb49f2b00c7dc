import QtQuick
import Rummy.Accounts

HesterayMoneySheet {
    id: root

    required property TransacHistoryPanelHandler page

    HistoryPage { anchors.fill: parent; page: root.page }
}
