import QtQuick

// The single pop-out "mirror" window; what it shows comes with the mirroring screens.
SceneWindow {
    objectName: "mirror"
    title: qsTr("화면 미러링")

    function open() {
        show()
        raise()
        requestActivate()
    }
}
