pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

PageFrame {
    id: root

    required property KycVerificationHandler page

    objectName: "kycPage"
    title: qsTr("Identity verification")
    onBack: page.OnBack()
    actions: IconButton {
        objectName: "kycClose"
        text: qsTr("Close")
        iconName: "close"
        onClicked: root.page.OncloseButton()
    }

    component CardBox: Panel {
        id: box

        property string name
        property string number
        property string hint
        property string message
        property bool locked
        property bool taken
        property var validator
        property string cameraName
        signal edited(string text)
        signal photo

        width: (cards.width - (cards.columns - 1) * Theme.gap) / cards.columns
        height: 560

        Column {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 32

            PlainLabel { text: box.name; size: Theme.fontLarge; bold: true }
            FormField {
                objectName: box.cameraName + "Number"
                width: parent.width
                label: box.hint
                text: box.number
                readOnly: box.locked
                validator: box.validator
                onEdited: text => box.edited(text)
            }
            Row {
                spacing: 32
                GameButton {
                    objectName: box.cameraName + "Photo"
                    width: 400
                    enabled: !box.locked
                    text: box.taken ? qsTr("Take again") : qsTr("Take photo")
                    iconName: "camera"
                    onClicked: box.photo()
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: box.taken
                    icon: "check_circle"
                    size: Theme.icon
                }
                PlainLabel {
                    objectName: box.cameraName + "Message"
                    anchors.verticalCenter: parent.verticalCenter
                    text: box.message
                    color: box.taken ? Theme.good : Theme.textMuted
                    size: Theme.fontSmall
                }
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: Theme.gap

        Grid {
            id: cards
            width: parent.width
            // One card to a row on an upright screen.
            columns: width < 1200 ? 1 : 2
            spacing: Theme.gap

            CardBox {
                name: qsTr("PAN card")
                cameraName: "pan"
                hint: qsTr("PAN number, such as ABCDE1234F")
                number: root.page.panIdTxt
                message: root.page.panUploadMessage
                locked: root.page.panLocked
                taken: root.page.panTaken
                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]{0,10}/ }
                onEdited: text => root.page.SetPanText(text)
                onPhoto: root.page.UploadCameraBtnClicked(true)
            }
            CardBox {
                name: qsTr("Aadhaar card")
                cameraName: "aadhaar"
                hint: qsTr("Aadhaar number, 12 digits")
                number: root.page.aadhaarCardTxt
                message: root.page.aadharUploadMessage
                locked: root.page.aadhaarLocked
                taken: root.page.aadhaarTaken
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
                onEdited: text => root.page.SetAadhaarText(text)
                onPhoto: root.page.UploadCameraBtnClicked(false)
            }
        }

        NoticeLine {
            objectName: "kycNotice"
            width: parent.width
            height: 120
            color: Theme.text
            markup: root.page.notification
        }
        GameButton {
            objectName: "kycSubmit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 800
            primary: true
            enabled: root.page.canSubmit
            text: qsTr("Submit for approval")
            iconName: "upload"
            onClicked: root.page.OnClickSubmitButton()
        }
    }
}
