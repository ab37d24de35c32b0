import QtQuick
import QtQuick.Window
import QtMultimedia

Window {
    width: 640
    height: 360
    visible: true
    color: "black"

    property alias videoSink: video.videoSink

    VideoOutput {
        id: video
        anchors.fill: parent
        fillMode: VideoOutput.Stretch
    }
}
