// The numbered list of the player's deposits and withdrawals.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property TransacHistoryPanelHandlerPirel page

    objectName: "historyPage"
    title: qsTr("Transactions")
    onBack: page.OnBack()

    Panel {
        anchors.fill: parent

        // Each opening starts at the newest transaction.
        ResultScreenReset {
            scroll: list
            shown: root.page.shown
        }
        ScrollList {
            id: list

            objectName: "historyList"
            anchors.fill: parent
            anchors.margins: 32
            anchors.bottomMargin: more.visible ? more.height + 64 : 32
            spacing: 16
            model: root.page.rows

            delegate: TransactionRowItemPirel {
                required property var modelData
                required property int index

                objectName: "historyRow" + index
                width: list.width - 24
                transaction: modelData
            }
        }
        GameButton {
            id: more

            objectName: "moreButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            width: 480
            visible: root.page.canLoadMore
            text: qsTr("Show more")
            iconName: "chevron_down"
            onClicked: root.page.OnMoreClicked()
        }
    }
}
