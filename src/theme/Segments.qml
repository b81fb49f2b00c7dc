// One choice out of a few, side by side. Segment i is named objectName + i.
pragma ComponentBehavior: Bound
import QtQuick

Rectangle {
    id: control

    property var options: []
    property int current: 0

    signal chosen(int index)

    implicitWidth: options.length * 280
    implicitHeight: Theme.control
    radius: Theme.radius
    color: Theme.well
    border.width: Theme.line
    border.color: Theme.outline

    Row {
        Repeater {
            model: control.options

            Pressable {
                id: segment

                required property int index
                required property string modelData
                readonly property bool on: index === control.current

                objectName: control.objectName + index
                width: control.width / control.options.length
                height: control.height
                text: modelData
                Accessible.role: Accessible.RadioButton
                Accessible.checked: on
                onClicked: control.chosen(index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: segment.on
                    radius: control.radius - 6
                    color: Theme.raised
                    border.width: Theme.line
                    border.color: Theme.gold
                }
                PlainLabel {
                    anchors.centerIn: parent
                    text: segment.text
                    bold: segment.on
                    color: segment.on ? Theme.goldLight : Theme.textMuted
                }
            }
        }
    }
}
