pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property TransacHistoryPanelHandler page
    readonly property var info: page.info
    readonly property bool showsInfo: info.transaction_id !== undefined

    objectName: "historyPage"
    title: qsTr("Transactions")
    onBack: page.OnBack()

    RecentCard {
        id: recent

        width: Math.min(2250, parent.width)
        visible: !root.showsInfo && root.page.rows.length > 0
        rows: root.page.rows
    }

    Panel {
        anchors.fill: parent
        anchors.topMargin: recent.visible ? recent.height + Theme.gap : 0
        visible: !root.showsInfo

        EmptyState {
            anchors.centerIn: parent
            visible: root.page.loaded && root.page.rows.length === 0
            text: qsTr("No deposits or withdrawals yet.")
        }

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
            spacing: 12
            model: root.page.rows

            delegate: Pressable {
                id: row
                required property var modelData
                required property int index
                // A narrow row leaves the date and the state to the transaction's details.
                readonly property bool wide: width > 1400
                objectName: "historyRow" + index
                width: list.width - 24
                height: Theme.control
                text: modelData.trans_type + " " + modelData.transaction_amount
                onClicked: root.page.OnClickInfo(index)

                background: Rectangle {
                    radius: Theme.radius
                    color: row.down ? Theme.raised : Theme.well
                    border.width: Theme.line
                    border.color: Theme.outline
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 40
                    spacing: 40
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: row.modelData.trans_type === "Withdraw" ? "withdraw" : "deposit"
                        size: Theme.icon
                    }
                    PlainLabel { width: row.wide ? 360 : 280; text: row.modelData.trans_type; bold: true }
                    PlainLabel { width: row.wide ? 360 : 280; text: "₹" + row.modelData.transaction_amount; bold: true; color: Theme.goldLight }
                    PlainLabel { width: 560; visible: row.wide; text: row.modelData.transaction_date; color: Theme.textMuted }
                    PlainLabel { visible: row.wide; text: row.modelData.transaction_status; color: Theme.textMuted }
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 32
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "chevron_right"
                    size: Theme.icon
                }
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

    Panel {
        objectName: "historyInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1200, parent.width)
        height: parent.height
        visible: root.showsInfo

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 28

            Repeater {
                model: [
                    { label: qsTr("Amount"), key: "transaction_amount" },
                    { label: qsTr("Type"), key: "trans_type" },
                    { label: qsTr("Date"), key: "transaction_date" },
                    { label: qsTr("Transaction id"), key: "transaction_id" },
                    { label: qsTr("Status"), key: "transaction_status" }
                ]

                Item {
                    required property var modelData
                    width: parent.width
                    height: 64
                    PlainLabel { height: parent.height; text: parent.modelData.label; color: Theme.textMuted }
                    PlainLabel {
                        objectName: "info_" + parent.modelData.key
                        anchors.right: parent.right
                        height: parent.height
                        text: root.info[parent.modelData.key] ?? ""
                        bold: true
                    }
                }
            }
            GameButton {
                objectName: "infoDone"
                width: parent.width
                primary: true
                text: qsTr("Done")
                onClicked: root.page.OnClickDoneButton()
            }
        }
    }
}
