import QtQuick
import Rummy.Accounts

VerificationSheet {
    id: root

    required property KycVerificationHandler page

    KycPage { anchors.fill: parent; page: root.page }
}
