import QtQuick
import Quorvanta.Ui

// The phone connection in one line at the foot of the sidebar.
Rectangle {
    id: chip

    property QtObject deviceManager: null

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Theme.surfaceSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("연결 상태: %1").arg(status.text)

    ConnectionStatus {
        id: status
        deviceManager: chip.deviceManager
    }

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 8

        SymbolIcon {
            objectName: "statusSymbol"
            anchors.verticalCenter: parent.verticalCenter
            symbol: status.symbol
            pointSize: 11
            color: Theme[status.colorToken]
            Accessible.ignored: true
        }
        WrappedText {
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - row.spacing - 14
            // A long phone name in a long language takes a second line rather than losing its end.
            plain: status.text
            font: Theme.caption12
            color: Theme.textSecondary
        }
    }
}
