import QtQuick
import Quorvanta.Ui
import Quorvanta.Notifications

// An app's icon from Base64 text, or the app name's monogram when the text holds no image.
Item {
    id: icon

    property string base64
    property string name
    property real size: 30

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    AppIconImage {
        id: image
        objectName: "appIconImage"
        anchors.fill: parent
        base64: icon.base64
        visible: valid
    }
    Monogram {
        objectName: "appIconMonogram"
        anchors.fill: parent
        visible: !image.valid
        name: icon.name
        size: icon.size
    }
}
