import QtQuick
import Quorvanta.Ui

// A contact photo sent as Base64 text, or the name's monogram when there is no usable photo.
Item {
    id: avatar

    property string name
    property string photoBase64
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    CircularPhoto {
        id: photo
        objectName: "photo"
        anchors.fill: parent
        base64: avatar.photoBase64
        visible: valid
    }
    Monogram {
        objectName: "monogram"
        anchors.fill: parent
        visible: !photo.valid
        name: avatar.name
        size: avatar.size
    }
}
