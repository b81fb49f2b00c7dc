// The opaque ground of a page.
import QtQuick

Picture {
    anchors.fill: parent
    name: width >= height ? "table/page_landscape" : "table/page_portrait"
    fillMode: Image.PreserveAspectCrop

    InputBlocker {}
}
