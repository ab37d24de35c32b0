import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Home

// A drawn phone body of the given height around a picture of its screen; a dark screen with a
// spinner while there is no picture. A phone's first picture fades in; later ones replace it as they are.
Item {
    id: hero

    // Body shape in lower case ("fold", "flip", "tablet", ...): sets the width-to-height ratio.
    property string form: "generic"
    property var image: undefined
    property bool hasImage: false
    // Moves on when a phone's first picture arrives.
    property int phoneRevision: 0
    // The screen's size in device pixels: the picture is decoded just large enough to fill it.
    readonly property size screenPixelSize: Qt.size(Math.ceil(screen.width * Screen.devicePixelRatio),
                                                    Math.ceil(screen.height * Screen.devicePixelRatio))

    readonly property real ratio: form === "fold" ? 0.86 : form === "flip" ? 0.5 : form === "tablet" ? 0.72 : 0.462
    readonly property real bezel: 0.028 * height
    readonly property real cornerRadius: 0.085 * height
    readonly property real screenRadius: cornerRadius - 0.6 * bezel

    implicitHeight: 280
    implicitWidth: height * ratio
    width: implicitWidth
    Accessible.ignored: true

    SoftShadow {
        anchors.fill: body
        radius: hero.cornerRadius
        blur: 0.09 * hero.height
        offsetY: 0.035 * hero.height
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    Rectangle {
        id: body
        objectName: "heroBody"
        anchors.fill: parent
        radius: hero.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Qt.rgba(0.26, 0.26, 0.26, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.10, 0.10, 0.10, 1) }
        }
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }

    Item {
        id: screen
        objectName: "heroScreen"
        anchors.centerIn: parent
        width: hero.width - 2 * hero.bezel
        height: hero.height - 2 * hero.bezel

        Rectangle {
            objectName: "heroPlaceholder"
            anchors.fill: parent
            radius: hero.screenRadius
            visible: !hero.hasImage
            gradient: Gradient {
                GradientStop { position: 0; color: "#2A3550" }
                GradientStop { position: 1; color: "#0E1424" }
            }
            Spinner {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: parent.visible
                tint: Qt.rgba(1, 1, 1, 0.6)
                Accessible.ignored: true
            }
        }
        ScreenPicture {
            id: picture
            objectName: "heroPicture"
            anchors.fill: parent
            radius: hero.screenRadius
            visible: hero.hasImage
            image: hero.image
            // A phone's first picture enters from transparent.
            Connections {
                target: hero
                function onPhoneRevisionChanged() {
                    fadeIn.restart()
                }
            }
            NumberAnimation on opacity {
                id: fadeIn
                running: false
                from: 0
                to: 1
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
    }

    Rectangle {
        objectName: "heroCameraHole"
        width: 0.02 * hero.height
        height: width
        radius: width / 2
        color: "black"
        x: (hero.width - width) / 2
        y: (hero.height - height) / 2 + 0.018 * hero.height + hero.bezel - (hero.height - 2 * hero.bezel) / 2
    }
}
