pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
// Debian ships this module without its private type description; the effect itself works.
import Qt5Compat.GraphicalEffects // qmllint disable import
import Quorvanta.Windows

// The phone's live screen: the engine's pictures in a video output, under the input view that
// turns the desktop's mouse, touchpad and keyboard into the phone's input.
MirrorInputView {
    id: surface
    objectName: "mirrorSurface"

    property real cornerRadius: 0

    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("휴대폰 화면")
    Accessible.focusable: true

    Rectangle {
        anchors.fill: parent
        color: "black"
        radius: surface.cornerRadius
    }
    VideoOutput {
        id: video
        objectName: "video"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        // The picture takes the screen's rounded corners.
        layer.enabled: surface.cornerRadius > 0
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: video.width
                height: video.height
                radius: surface.cornerRadius
            }
        }
    }
    // One engine's pictures go to one surface at a time: the newest surface takes them.
    function attach() {
        if (surface.engine)
            surface.engine.displayLayer.videoSink = video.videoSink
    }
    onEngineChanged: attach()
    Component.onCompleted: attach()
    Component.onDestruction: {
        if (surface.engine && surface.engine.displayLayer.videoSink === video.videoSink)
            surface.engine.displayLayer.videoSink = null
    }
}
