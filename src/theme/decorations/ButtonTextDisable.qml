// The caption of a button at half strength while the button cannot be pressed. Each time the
// button is shown pressable, `valueChangedButton` is raised.
import QtQuick

QtObject {
    id: look

    required property Item button
    readonly property real textAlpha: button.enabled ? 1 : 0.5

    signal valueChangedButton

    readonly property Connections shown: Connections {
        target: look.button
        function onVisibleChanged() {
            if (look.button.visible && look.button.enabled)
                look.valueChangedButton();
        }
    }
}
