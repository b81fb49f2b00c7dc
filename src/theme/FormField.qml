// A text field under its label. Bind `text` to the page's property and write it back in onEdited.
pragma ComponentBehavior: Bound
import QtQuick

FocusScope {
    id: field

    property string label
    property string placeholder
    // Fixed text before the input, such as a dialling code.
    property string prefix
    property string text
    property bool secret: false
    // Shows `text` again after each edit, where the page keeps other text than was typed.
    property bool mirrored: false
    property alias input: input
    property alias validator: input.validator
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    // Children sit at the right end of the box.
    default property alias trailing: trailing.data

    signal edited(string text)
    signal accepted

    implicitWidth: 640
    implicitHeight: box.y + box.height
    opacity: enabled ? 1 : Theme.disabledOpacity

    // A field that holds text wears the active look, an empty one the faded look.
    HighlightCheck {
        id: highlight
        objectName: "highlight"
        textInput: input
    }

    PlainLabel {
        id: caption
        x: 6
        text: field.label
        size: Theme.fontCaption
        color: input.activeFocus ? Theme.goldLight : Theme.textMuted
    }

    Rectangle {
        id: box
        y: field.label === "" ? 0 : caption.height + 8
        width: parent.width
        height: Theme.touch
        radius: 20
        color: input.readOnly ? Theme.panel : Theme.well
        border.width: Theme.line
        border.color: input.activeFocus ? Theme.gold : highlight.active ? Qt.lighter(Theme.outline, 1.5) : Theme.outline

        PlainLabel {
            id: prefixLabel
            x: 28
            height: parent.height
            rightPadding: text === "" ? 0 : 18
            text: field.prefix
            color: highlight.active ? Theme.text : Theme.textMuted
        }

        TextInput {
            id: input
            // Without a prefix the text starts at the box's edge, under its padding, so that text
            // scrolled to the left slides out under the border instead of being cut inside the box.
            anchors.left: field.prefix === "" ? parent.left : prefixLabel.right
            anchors.leftMargin: field.prefix === "" ? Theme.line : 0
            anchors.right: trailing.left
            height: parent.height
            leftPadding: field.prefix === "" ? prefixLabel.x - Theme.line : 0
            rightPadding: 20
            focus: true
            clip: true
            text: field.text
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            verticalAlignment: TextInput.AlignVCenter
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            selectByMouse: true
            selectionColor: Theme.gold
            selectedTextColor: Theme.textOnGold
            activeFocusOnTab: !readOnly || activeFocus
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
            onTextChanged: highlight.checkHighlightsStatus()
            onTextEdited: {
                field.edited(text);
                if (field.mirrored && text !== field.text)
                    input.text = Qt.binding(() => field.text);
            }
            Keys.onReturnPressed: field.accepted()
            Keys.onEnterPressed: field.accepted()

            cursorDelegate: Rectangle {
                visible: field.input.cursorVisible
                width: Theme.line
                color: Theme.gold
            }

            PlainLabel {
                anchors.fill: parent
                leftPadding: input.leftPadding
                visible: input.text === ""
                text: field.placeholder
                color: Theme.textFaint
                horizontalAlignment: input.horizontalAlignment
                elide: Text.ElideRight
            }

            HoverHandler { cursorShape: Qt.IBeamCursor }
        }

        Row {
            id: trailing
            anchors.right: parent.right
            opacity: highlight.active || input.activeFocus ? 1 : 0.6
        }
    }
}
