import QtQuick
import Rummy.Theme

FormField {
    objectName: "mobileField"
    label: qsTr("Mobile number")
    prefix: "+91"
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
}
