import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge

// Stands in front of every screen that needs the companion app: the screen shows only while a
// phone is connected and the bridge to its companion app is up; otherwise a notice, a connecting
// indicator or the connect panel. Tries to connect when shown and whenever the phone changes.
Item {
    id: gate

    property QtObject deviceManager: null
    // The wrapped screen, made only while the bridge is connected.
    default property Component content: null
    // An install-and-open run started from this gate is under way.
    property bool installing: false
    // The open button was pressed in a build that carries no companion app to install.
    property bool askedToInstallFirst: false

    readonly property string shown: !phone.present ? "noPhone"
                                    : Bridge.state === Bridge.Connecting ? "connecting"
                                    : Bridge.state === Bridge.Connected ? "content" : "panel"

    function connectToPhone() {
        if (phone.present)
            Bridge.connect(phone.serial)
    }

    function installAndOpen() {
        if (!phone.present)
            return
        const serial = phone.serial
        gate.installing = true
        gate.askedToInstallFirst = !Bridge.carriesCompanion
        Bridge.install(serial).then(function () {
            gate.installing = false
            Bridge.connect(serial)
        })
    }

    ConnectedPhone {
        id: phone
        deviceManager: gate.deviceManager
        onPhoneIdChanged: gate.connectToPhone()
    }
    Component.onCompleted: gate.connectToPhone()

    EmptyStateView {
        objectName: "noPhoneNotice"
        anchors.fill: parent
        visible: gate.shown === "noPhone"
        symbol: "iphone.slash"
        title: qsTr("아직 연결된 기기가 없어요")
        message: qsTr("이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.")
    }

    LoadingStateView {
        objectName: "connectingIndicator"
        anchors.fill: parent
        visible: gate.shown === "connecting"
        message: qsTr("컴패니언 앱과 연결하고 있어요…")
    }

    Loader {
        objectName: "gatedContent"
        anchors.fill: parent
        active: gate.shown === "content"
        sourceComponent: gate.content
    }

    Column {
        objectName: "connectPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        visible: gate.shown === "panel"
        spacing: 16

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "app.connected.to.app.below.fill"
            pointSize: 44
            color: Theme.brandAccent
            Accessible.ignored: true
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: 4

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("컴패니언 앱과 연결하기")
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: !visible
            }
            WrappedText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 420, parent.width)
                plain: qsTr("휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.")
                font: Theme.body13Medium
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !visible
            }
        }

        ProminentButton {
            id: installButton
            objectName: "installButton"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !gate.installing && phone.present
            text: !Bridge.carriesCompanion ? qsTr("휴대폰에서 컴패니언 앱 열기")
                  : gate.installing ? qsTr("설치하고 여는 중…") : qsTr("휴대폰에 컴패니언 앱 설치하고 열기")
            font: Theme.body13Medium
            padding: 10
            onClicked: gate.installAndOpen()

            contentItem: Row {
                spacing: 8

                Spinner {
                    visible: gate.installing
                    running: gate.installing
                    implicitWidth: 16
                    implicitHeight: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                SymbolIcon {
                    visible: !gate.installing
                    symbol: "square.and.arrow.down.on.square"
                    pointSize: 13
                    color: Theme.onAccent
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                PlainText {
                    width: gate.installing ? Math.min(implicitWidth, 280) : implicitWidth
                    text: installButton.text
                    font: installButton.font
                    color: Theme.onAccent
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
        }

        WrappedText {
            objectName: "installFirstNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 420, parent.width)
            visible: gate.askedToInstallFirst
            plain: qsTr("이 빌드에는 컴패니언 앱 설치 파일이 없어요. 휴대폰에 Quorvanta 컴패니언 앱을 먼저 설치한 뒤 다시 눌러 주세요.")
            font: Theme.footnote11
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            ThemedTextField {
                id: codeField
                objectName: "codeField"
                width: 220
                placeholderText: qsTr("연결 코드 입력")
                placeholderTextColor: Theme.textTertiary
                text: Bridge.token
                font: Theme.body13Medium
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("연결 코드")
                Accessible.ignored: !visible
                onTextEdited: Bridge.token = text
                // Return does nothing: connecting is the button's job.
                Keys.onReturnPressed: event => event.accepted = true
                Keys.onEnterPressed: event => event.accepted = true
            }
            ProminentButton {
                objectName: "connectButton"
                text: qsTr("연결")
                enabled: Bridge.tokenUsable
                onClicked: gate.connectToPhone()
            }
        }

        Row {
            objectName: "failureLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Bridge.state === Bridge.Failed
            spacing: 6

            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                pointSize: 11
                color: Theme.danger
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            WrappedText {
                width: Math.min(implicitWidth, 420)
                plain: Bridge.failureMessage
                font: Theme.footnote11
                color: Theme.dangerText
                Accessible.role: Accessible.AlertMessage
                Accessible.ignored: !visible
            }
        }
    }
}
