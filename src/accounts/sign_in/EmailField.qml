import QtQuick
import Rummy.Theme

FormField {
    objectName: "emailField"
    width: parent.width
    label: qsTr("E-mail address")
    validator: RegularExpressionValidator { regularExpression: /[a-z0-9.]*@?[a-z0-9.]*/ }
}
