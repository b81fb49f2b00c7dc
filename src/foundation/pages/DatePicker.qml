pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Foundation

DialogFrame {
    id: dialog

    required property DatePickerPopup page

    objectName: "datePicker"
    title: qsTr("Choose a date")
    cardWidth: 1180

    Row {
        id: fields

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 48

        Repeater {
            model: [
                { label: qsTr("Day"), field: DatePickerPopup.Day, width: 220, name: "dateDay" },
                { label: qsTr("Month"), field: DatePickerPopup.Month, width: 220, name: "dateMonth" },
                { label: qsTr("Year"), field: DatePickerPopup.Year, width: 300, name: "dateYear" }
            ]

            Column {
                id: part

                required property var modelData
                readonly property string value: modelData.field === DatePickerPopup.Day ? dialog.page.day
                                              : modelData.field === DatePickerPopup.Month ? dialog.page.month
                                              : dialog.page.year

                spacing: 16

                IconButton {
                    objectName: part.modelData.name + "Up"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Later")
                    iconName: "chevron_up"
                    onClicked: dialog.page.Step(part.modelData.field, 1)
                }
                FormField {
                    objectName: part.modelData.name
                    width: part.modelData.width
                    label: part.modelData.label
                    text: part.value
                    maximumLength: part.modelData.field === DatePickerPopup.Year ? 4 : 2
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    input.inputMethodHints: Qt.ImhDigitsOnly
                    input.horizontalAlignment: TextInput.AlignHCenter
                    onEdited: text => dialog.page.Type(part.modelData.field, text)
                    onAccepted: dialog.page.Accept()
                }
                IconButton {
                    objectName: part.modelData.name + "Down"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Earlier")
                    iconName: "chevron_down"
                    onClicked: dialog.page.Step(part.modelData.field, -1)
                }
            }
        }
    }
    PlainLabel {
        objectName: "dateShown"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: dialog.page.error !== "" ? dialog.page.error
              : dialog.page.day + " " + dialog.page.monthName + " " + dialog.page.year
        color: dialog.page.error !== "" ? Theme.bad : Theme.textMuted
    }
    DialogButtons {
        objectName: "date"
        positive: qsTr("OK")
        negative: qsTr("Cancel")
        onAccepted: dialog.page.Accept()
        onRejected: dialog.page.HideMe()
    }
}
