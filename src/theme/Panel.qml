// A rounded card that groups related content.
import QtQuick

Rectangle {
    radius: Theme.radiusLarge
    border.width: Theme.line
    border.color: Theme.outline
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.panel, 1.25) }
        GradientStop { position: 1; color: Theme.panel }
    }
}
