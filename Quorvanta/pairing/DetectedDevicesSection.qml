pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// The phones on the network that accept wireless adb connections, one "연결" button each.
ColumnLayout {
    id: section

    required property WirelessPairingController controller

    spacing: 8

    RowLayout {
        spacing: 6
        SymbolIcon {
            symbol: "dot.radiowaves.left.and.right"
            pointSize: 14
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText {
            text: qsTr("감지된 기기")
            font: Theme.cardTitle15
            color: Theme.textSecondary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Repeater {
        model: section.controller.discovered
        delegate: Rectangle {
            id: row
            required property int index
            required property string name
            required property string endpoint
            objectName: "detectedRow"
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 16
            radius: 8
            color: Theme.surface

            RowLayout {
                id: content
                anchors.fill: parent
                anchors.margins: 8
                spacing: 12
                SymbolIcon {
                    symbol: "wifi"
                    pointSize: 16
                    color: Theme.brandAccent
                    Accessible.ignored: true
                }
                ColumnLayout {
                    spacing: 1
                    PlainText {
                        text: row.name
                        font: Theme.body13Medium
                        color: Theme.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PlainText {
                        objectName: "detectedEndpoint"
                        text: row.endpoint
                        font: Theme.footnote11
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Item { Layout.fillWidth: true }
                SecondaryButton {
                    objectName: "detectedConnect"
                    text: qsTr("연결")
                    font: Theme.body13Medium
                    enabled: !section.controller.pairing.busy
                    Accessible.role: Accessible.Button
                    Accessible.name: text + " " + row.name
                    onClicked: section.controller.connectDetected(row.index)
                }
            }
        }
    }
}
