import QtQuick
import Rummy.Theme
import Rummy.Foundation

PageFrame {
    id: root

    required property NativeDemo page

    objectName: "nativeDemo"
    title: qsTr("Device demo")
    hasBack: false

    Column {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 24

        Flow {
            width: parent.width
            spacing: 24

            GameButton { objectName: "toast"; text: qsTr("Toast"); onClicked: root.page.ShowToast() }
            GameButton { objectName: "alert"; text: qsTr("Alert"); onClicked: root.page.ShowAlert() }
            GameButton { objectName: "confirm"; text: qsTr("Confirm"); onClicked: root.page.ShowConfirmation() }
            GameButton { objectName: "progress"; text: qsTr("Progress"); onClicked: root.page.ShowProgressBar() }
            GameButton { objectName: "dismiss"; text: qsTr("Dismiss"); onClicked: root.page.DismissProgressBar() }
            GameButton { objectName: "time"; text: qsTr("Time"); onClicked: root.page.ShowTimePicker() }
            GameButton { objectName: "date"; text: qsTr("Date"); onClicked: root.page.ShowDatePicker() }
            GameButton { objectName: "settings"; text: qsTr("Settings"); onClicked: root.page.OpenSettingScreen() }
            GameButton { objectName: "permissions"; text: qsTr("Permissions"); onClicked: root.page.RequestPermissions() }
            GameButton { objectName: "updateMode"; text: root.page.updateModeText; onClicked: root.page.ToggleUpdateMode() }
            GameButton { objectName: "updateType"; text: root.page.updateTypeText; onClicked: root.page.ToggleUpdateType() }
            GameButton { objectName: "log"; text: root.page.logText; onClicked: root.page.ToggleLog() }
            GameButton { objectName: "checkUpdate"; text: qsTr("Check update"); onClicked: root.page.CheckForUpdate() }
            GameButton { objectName: "startUpdate"; text: qsTr("Start update"); onClicked: root.page.StartUpdate() }
            GameButton { objectName: "pickImage"; text: qsTr("Pick image"); onClicked: root.page.PickImage() }
            GameButton { objectName: "location"; text: qsTr("Location"); onClicked: root.page.EnableLocation() }
            GameButton { objectName: "share"; text: qsTr("Share"); onClicked: root.page.Share() }
        }
        PlainLabel {
            objectName: "info"
            width: parent.width
            text: root.page.info
        }
        Image {
            objectName: "pickedImage"
            width: 306
            height: 408
            fillMode: Image.PreserveAspectFit
            source: root.page.picture
        }
    }
}
