pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Quorvanta.Ui
import Quorvanta.Settings

// The "설정" section of the main window: application-wide options in eight groups and the bug
// report. Each row reads its key when the section is made and writes it on a user change.
ThemedScrollView {
    id: hub

    // For the bug report's diagnostics.
    property QtObject bridge: null
    property QtObject deviceManager: null
    // Absent: no update button.
    property Updater updater: null

    // How the last report sent from here fares; said under the button.
    BugReportDelivery {
        id: bugReportDelivery
    }

    contentWidth: availableWidth
    // Not clipped: screen readers treat clipped-away rows as hidden. The section fills the pane
    // to the window's edges, which cut what scrolls past them.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("설정")

    ColumnLayout {
        width: hub.availableWidth
        spacing: 18

        PageHeader {
            title: qsTr("설정")
            Layout.fillWidth: true
        }

        ColumnLayout {
            spacing: 18
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            Layout.bottomMargin: 32
            Layout.maximumWidth: 680

            FormSection {
                title: qsTr("일반")
                footer: qsTr("컴퓨터를 켜면 Quorvanta가 자동 실행돼 연결을 유지해요. 창을 닫아도 시스템 트레이에 남아요.")
                Layout.fillWidth: true
                SettingsSwitch {
                    id: loginSwitch
                    objectName: "loginItem"
                    text: qsTr("로그인 시 자동 실행")
                    onToggled: on => loginSwitch.checked = SettingsActions.changeLoginItem(on)
                }
                ValueRow {
                    label: qsTr("백그라운드 연결")
                    value: qsTr("항상 켜짐")
                }
            }

            FormSection {
                title: qsTr("알림")
                footer: qsTr("‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상 표시돼요. 배터리·충전·인증번호 자동 입력·방해 금지 같은 알림 동작은 ‘알림’ 탭의 ‘알림 설정’에서 바꿀 수 있어요.")
                Layout.fillWidth: true
                NotificationRows {}
            }

            FormSection {
                title: qsTr("클립보드")
                footer: qsTr("컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴의 ‘컴퓨터로 보내기’ 또는 빠른 설정 타일로 보낼 수 있어요.")
                Layout.fillWidth: true
                SettingsSwitch {
                    id: clipboardSwitch
                    objectName: "clipboardSync"
                    text: qsTr("클립보드 자동 공유")
                    onToggled: on => SettingsActions.writeBool("clipboardSync", on)
                }
            }

            FormSection {
                title: qsTr("소리")
                footer: qsTr("미러링 중 휴대폰에서 재생되는 음악·영상 소리가 컴퓨터 스피커로 나와요. 켜고 끄기는 다음 미러링부터 적용되고, 미러링 화면의 스피커 버튼으로 바로 음소거할 수 있어요.")
                Layout.fillWidth: true
                SettingsSwitch {
                    objectName: "audioForwarding"
                    text: qsTr("폰 소리를 컴퓨터로 듣기")
                    checked: SettingsActions.readBool("audioForwarding")
                    onToggled: on => SettingsActions.writeBool("audioForwarding", on)
                }
            }

            FormSection {
                title: qsTr("사진")
                Layout.fillWidth: true
                SettingsSwitch {
                    objectName: "photoAutoImport"
                    text: qsTr("새 사진 자동 가져오기")
                    checked: SettingsActions.readBool("photoAutoImport")
                    onToggled: on => SettingsActions.writeBool("photoAutoImport", on)
                }
                FolderRow {}
            }

            FormSection {
                title: qsTr("언어")
                footer: qsTr("기본값은 시스템 언어예요. 바꾸면 앱이 자동으로 다시 시작돼요.")
                Layout.fillWidth: true
                LanguagePicker {}
            }

            FormSection {
                title: qsTr("업데이트")
                objectName: "updateSection"
                footer: hub.updater && hub.updater.isConfigured
                        ? qsTr("하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.")
                        : qsTr("이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.")
                Layout.fillWidth: true
                ValueRow {
                    objectName: "currentVersion"
                    label: qsTr("현재 버전")
                    value: SettingsActions.versionText
                }
                Repeater {
                    model: hub.updater ? [hub.updater] : []
                    CheckForUpdatesButton {
                        required property Updater modelData
                        updater: modelData
                        Layout.topMargin: 4
                        Layout.bottomMargin: 4
                    }
                }
            }

            FormSection {
                title: qsTr("지원")
                footer: qsTr("문제가 생기면 진단 정보와 함께 보내주세요. 버전·연결 상태·최근 로그가 자동으로 수집돼 원인을 빨리 찾는 데 도움이 돼요.")
                Layout.fillWidth: true
                FormButton {
                    objectName: "bugReportButton"
                    text: qsTr("버그 리포트 보내기")
                    symbol: "ladybug"
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    onClicked: {
                        bugReportDelivery.track("")
                        bugReportSheet.open()
                    }
                }
                WrappedText {
                    objectName: "bugReportStatus"
                    readonly property int status: bugReportDelivery.status
                    visible: status !== BugReportDelivery.None
                    plain: status === BugReportDelivery.Sending ? qsTr("버그 리포트를 보내는 중…")
                        : status === BugReportDelivery.Delivered ? qsTr("버그 리포트를 보냈어요. 고마워요!")
                        : status === BugReportDelivery.Refused ? qsTr("버그 리포트를 받는 곳에서 받지 않았어요. 다시 보내 주세요.")
                        : qsTr("버그 리포트를 아직 보내지 못했어요. 저장해 두었다가 다음에 Quorvanta를 시작할 때 다시 보내요.")
                    Layout.fillWidth: true
                    font: Theme.caption12
                    color: status === BugReportDelivery.Refused ? Theme.dangerText : Theme.textSecondary
                    Layout.bottomMargin: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                }
            }
        }
    }

    Popup {
        id: bugReportSheet
        objectName: "bugReportSheet"
        focus: true
        parent: SheetPlace.area(T.Overlay.overlay)
        anchors.centerIn: parent
        modal: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        background: SheetBackground {}
        contentItem: Item {
            implicitWidth: 540
            implicitHeight: 500
            // A new sheet each time: an empty description and fresh diagnostics.
            Repeater {
                model: bugReportSheet.visible ? 1 : 0
                BugReportView {
                    anchors.fill: parent
                    bridge: hub.bridge
                    deviceManager: hub.deviceManager
                    onDismissed: bugReportSheet.close()
                    onSent: reportId => {
                        bugReportDelivery.track(reportId)
                        bugReportSheet.close()
                    }
                }
            }
        }
    }

    // Each time the section comes on screen it shows the current clipboard and login-item state.
    Component.onCompleted: {
        clipboardSwitch.checked = SettingsActions.readBool("clipboardSync")
        loginSwitch.checked = SettingsActions.loginItemEnabled()
    }
}
