import QtQuick
import Quorvanta.Bridge
import Quorvanta.Calls

// The calls page: the gate's notices until the bridge is connected, then the dialpad and the
// recent calls.
Item {
    id: page

    property QtObject deviceManager: null

    function exportAll() { calls.exportCalls() }
    function refreshCalls() { calls.refreshCalls() }

    CallsController {
        id: calls
        bridge: Bridge
    }

    BridgeGate {
        id: gate
        anchors.fill: parent
        deviceManager: page.deviceManager
    }
    Loader {
        id: pane
        objectName: "gatedPage"
        anchors.fill: parent
        active: gate.shown === "content"
        sourceComponent: Component { CallsPane {} }
    }
    Binding {
        target: pane.item
        property: "deviceManager"
        value: page.deviceManager
        when: pane.item !== null
    }
}
