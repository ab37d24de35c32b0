import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Settings

// What an update check has to say: a newer release (with the way to its page), that this is the
// newest, or why the check failed. Checks the application runs by itself speak only of a newer release.
Window {
    id: alert

    property Updater updater: null
    property string message
    property string releasePage

    objectName: "updateAlert"
    title: qsTr("업데이트")
    width: 380
    height: column.implicitHeight + 40
    flags: Qt.Dialog
    color: Theme.surface
    visible: false

    function tell(text: string, page: string) {
        alert.message = text
        alert.releasePage = page
        alert.show()
        alert.raise()
        alert.requestActivate()
    }

    Connections {
        target: alert.updater
        function onUpdateAvailable(version: string, page: url) {
            alert.tell(TextHelpers.withParticle(qsTr("새 버전 Quorvanta %1이(가) 나왔어요. 릴리스 페이지에서 내려받을 수 있어요."), version),
                       String(page))
        }
        function onUpToDate(version: string) {
            alert.tell(TextHelpers.withParticle(qsTr("Quorvanta %1은(는) 최신 버전이에요."), version), "")
        }
        function onCheckFailed(message: string) {
            alert.tell(message, "")
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        WrappedText {
            objectName: "updateMessage"
            plain: alert.message
            font: Theme.body13
            color: Theme.textPrimary
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            FormButton {
                text: qsTr("닫기")
                onClicked: alert.close()
            }
            ProminentButton {
                objectName: "openReleasePageButton"
                visible: alert.releasePage !== ""
                text: qsTr("릴리스 페이지 열기")
                Accessible.role: Accessible.Button
                onClicked: {
                    alert.updater.openReleasePage(alert.releasePage)
                    alert.close()
                }
            }
        }
    }
}
