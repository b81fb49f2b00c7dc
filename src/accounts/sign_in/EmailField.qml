import QtQuick
import Rummy.Theme

FormField {
    objectName: "emailField"
    width: parent.width
    label: qsTr("E-mail address")
    // Every character that an address may hold without quotes, and one at sign; upper-case letters
    // are refused, since an address is the same in lower case.
    validator: RegularExpressionValidator {
        regularExpression: /[-a-z0-9.!#$%&'*+\/=?^_`{|}~]*@?[-a-z0-9.!#$%&'*+\/=?^_`{|}~]*/
    }
}
