import QtQuick
import Rummy.Theme
import Rummy.Accounts

Item {
    id: splash

    required property AutoLoginLoader page

    objectName: "splash"

    Backdrop {}

    Column {
        anchors.centerIn: parent
        width: 900
        spacing: Theme.margin

        Picture {
            width: parent.width
            height: 560
            name: "marks/logo"
        }
        Rectangle {
            width: parent.width
            height: 18
            radius: height / 2
            color: Theme.well

            Rectangle {
                width: parent.width * splash.page.value / 100
                height: parent.height
                radius: parent.radius
                color: Theme.gold
            }
        }
    }
}
