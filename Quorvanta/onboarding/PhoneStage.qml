import QtQuick

// The guide's mock phone, showing the scene of the current step; a new step builds its scene
// afresh, so its sequence plays from the beginning.
MockPhone {
    id: stage

    property int scene: 0

    Loader {
        id: sceneLoader
        objectName: "sceneLoader"
        anchors.fill: parent
        sourceComponent: stage.scene === 0 ? buildNumber : stage.scene === 1 ? wirelessToggle : pair
        onLoaded: fadeIn.restart()
        NumberAnimation {
            id: fadeIn
            target: sceneLoader
            property: "opacity"
            from: 0
            to: 1
            duration: 400
            easing.type: Easing.InOutQuad
        }
    }

    Component { id: buildNumber; BuildNumberScene { objectName: "buildNumberScene" } }
    Component { id: wirelessToggle; WirelessToggleScene { objectName: "wirelessToggleScene" } }
    Component { id: pair; PairScene { objectName: "pairScene" } }
}
