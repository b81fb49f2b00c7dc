// The payment page inside the app, drawn as rich text. Its links come back to the page object.
import QtQuick
import Rummy.Theme
import Rummy.Accounts

Rectangle {
    id: root

    required property PaymentWebView page

    objectName: "paymentWebView"
    color: "#0b1530"

    InputBlocker {}

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: 160
        contentWidth: width
        contentHeight: body.height + 80
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: body
            objectName: "webText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(1400, flick.width - 2 * Theme.margin)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: "#e9edf8"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            text: "<html><head><style>a { color: " + Theme.gold + "; font-weight: bold; } h1 { color: "
                  + Theme.goldLight + "; }</style></head><body>" + root.page.richText + "</body></html>"
            onLinkActivated: link => root.page.FollowLink(link)

            HoverHandler { cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }

    Rectangle {
        width: parent.width
        height: 144
        color: Theme.panel

        PlainLabel {
            anchors.centerIn: parent
            text: qsTr("Payment")
            size: Theme.fontLarge
            bold: true
        }
        IconButton {
            objectName: "webViewClose"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Close")
            iconName: "close"
            onClicked: root.page.OnBack()
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.page.loading
    }
}
