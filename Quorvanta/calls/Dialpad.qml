pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Calls

// The dialpad: the number typed so far, the keys, and the button that calls it from the phone
// after a confirmation. During a call every key also reaches the phone as a tone.
Rectangle {
    id: pad

    // The phone's name and drawing for the header card; an empty name reads "연결된 폰".
    property string phoneName
    property string phoneForm
    property alias number: dialModel.number

    objectName: "dialpad"
    color: Theme.appBackground

    DialpadModel {
        id: dialModel
        bridge: Bridge
    }
    CallsController {
        id: calls
        bridge: Bridge
    }

    FontMetrics {
        id: numberMetrics
        font: Theme.display28
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        Rectangle {
            objectName: "dialpadHeader"
            anchors.horizontalCenter: parent.horizontalCenter
            width: headerRow.implicitWidth + 28
            height: headerRow.implicitHeight + 20
            radius: 12
            color: Theme.surface
            border.color: Theme.hairline
            Row {
                id: headerRow
                anchors.centerIn: parent
                spacing: 10
                DeviceIllustration {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 36
                    form: pad.phoneForm
                    accent: Theme.brandAccent
                    Accessible.ignored: true
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    PlainText {
                        objectName: "dialpadPhoneName"
                        text: pad.phoneName !== "" ? pad.phoneName : qsTr("연결된 폰")
                        font: Theme.headline15
                        color: Theme.textPrimary
                    }
                    Row {
                        spacing: 4
                        SymbolIcon { symbol: "arrow.up.forward"; pointSize: 11; color: Theme.textSecondary }
                        PlainText {
                            text: qsTr("내 휴대폰으로 전화를 걸어요")
                            font: Theme.caption11
                            color: Theme.textSecondary
                        }
                    }
                }
            }
        }

        // Keeps the number's line while nothing is typed, so the keys do not move.
        Item {
            width: 260
            height: numberMetrics.height
            anchors.horizontalCenter: parent.horizontalCenter

            PlainText {
                objectName: "dialNumber"
                anchors.fill: parent
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: dialModel.number === "" ? "" : TextHelpers.formatPhoneNumber(dialModel.number)
                font: Theme.display28
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.display28.pixelSize * 0.6)
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: dialModel.number
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 20
            rowSpacing: 14
            Repeater {
                model: [["1", ""], ["2", "ABC"], ["3", "DEF"], ["4", "GHI"], ["5", "JKL"], ["6", "MNO"],
                        ["7", "PQRS"], ["8", "TUV"], ["9", "WXYZ"], ["*", ""], ["0", "+"], ["#", ""]]
                delegate: DialKey {
                    required property var modelData
                    objectName: "key-" + modelData[0]
                    digit: modelData[0]
                    letters: modelData[1]
                    onClicked: dialModel.press(digit)
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 36
            Item { width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
            Button {
                id: callButton
                objectName: "dialButton"
                width: 64
                height: 64
                enabled: dialModel.number !== ""
                hoverEnabled: true
                onClicked: confirmDial.open()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("내 휴대폰으로 전화를 걸어요")
                ToolTip.delay: 600
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("내 휴대폰으로 발신")
                Accessible.onPressAction: callButton.clicked()
                contentItem: PhoneOriginCallGlyph { size: 64; filled: true; active: callButton.enabled }
                background: null
            }
            Button {
                id: deleteButton
                objectName: "deleteDigitButton"
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                opacity: dialModel.number === "" ? 0 : 1
                enabled: dialModel.number !== ""
                hoverEnabled: true
                onClicked: dialModel.deleteLast()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("마지막 숫자를 지워요")
                ToolTip.delay: 600
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("마지막 숫자를 지워요")
                Accessible.onPressAction: deleteButton.clicked()
                Accessible.ignored: dialModel.number === ""
                contentItem: SymbolIcon { symbol: "delete.left"; pointSize: 20; color: Theme.textSecondary }
                background: null
            }
        }
    }

    ConfirmDialog {
        id: confirmDial
        objectName: "confirmDialDialog"
        title: qsTr("이 번호로 전화를 걸까요?")
        message: TextHelpers.formatPhoneNumber(dialModel.number)
        confirmText: qsTr("전화 걸기")
        confirmName: "confirmDialButton"
        onConfirmed: calls.dial(dialModel.number)
    }
}
