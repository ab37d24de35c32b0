pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Settings

// The settings window's content: tabs "일반", "연동" and "언어", a subset of the settings section
// in its own words. 460 wide and as high for every tab, so the window keeps its size; a longer
// tab scrolls.
Item {
    id: view

    // Absent: no update button.
    property Updater updater: null

    implicitWidth: 460
    implicitHeight: 540

    component GeneralSettings: ColumnLayout {
        id: general
        property Updater updater: null
        spacing: 16

        FormSection {
            footer: qsTr("컴퓨터를 켜면 Quorvanta가 자동으로 실행돼 휴대폰과 연결을 유지해요.")
            Layout.fillWidth: true
            SettingsSwitch {
                id: loginSwitch
                objectName: "loginItem"
                text: qsTr("로그인 시 자동 실행")
                checked: SettingsActions.loginItemEnabled()
                onToggled: on => loginSwitch.checked = SettingsActions.changeLoginItem(on)
            }
        }
        FormSection {
            footer: qsTr("창을 닫아도 시스템 트레이에 남아 휴대폰과 연결을 유지해요. 완전히 끄려면 시스템 트레이에서 종료하세요.")
            Layout.fillWidth: true
            ValueRow {
                label: qsTr("백그라운드 연결")
                value: qsTr("항상 켜짐")
            }
        }
        FormSection {
            title: qsTr("업데이트")
            objectName: "updateSection"
            footer: general.updater && general.updater.isConfigured
                    ? qsTr("하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.")
                    : qsTr("이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.")
            Layout.fillWidth: true
            ValueRow {
                objectName: "currentVersion"
                label: qsTr("현재 버전")
                value: SettingsActions.versionText
            }
            Repeater {
                model: general.updater ? [general.updater] : []
                CheckForUpdatesButton {
                    required property Updater modelData
                    updater: modelData
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                }
            }
        }
    }

    component IntegrationSettings: ColumnLayout {
        spacing: 16

        FormSection {
            title: qsTr("알림")
            footer: qsTr("‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상적으로 표시돼요.")
            Layout.fillWidth: true
            NotificationRows {}
        }
        FormSection {
            title: qsTr("클립보드")
            footer: qsTr("컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴에서 ‘컴퓨터로 보내기’를 누르면 컴퓨터 클립보드로 들어와요.")
            Layout.fillWidth: true
            SettingsSwitch {
                objectName: "clipboardSync"
                text: qsTr("클립보드 자동 공유")
                // Read each time the tab comes on screen.
                checked: SettingsActions.readBool("clipboardSync")
                onToggled: on => SettingsActions.writeBool("clipboardSync", on)
            }
        }
        FormSection {
            title: qsTr("사진")
            footer: qsTr("휴대폰에서 새로 찍은 사진·스크린샷을 컴퓨터의 ‘사진/Quorvanta’ 폴더로 자동으로 가져와요. ‘저장 폴더’는 갤러리에서 사진을 내려받을 위치예요.")
            Layout.fillWidth: true
            SettingsSwitch {
                objectName: "photoAutoImport"
                text: qsTr("새 사진 자동 가져오기")
                checked: SettingsActions.readBool("photoAutoImport")
                onToggled: on => SettingsActions.writeBool("photoAutoImport", on)
            }
            FolderRow {}
        }
    }

    component LanguageSettings: ColumnLayout {
        spacing: 16
        FormSection {
            footer: qsTr("기본값은 시스템 언어예요. 언어를 바꾸면 적용을 위해 앱이 자동으로 다시 시작돼요.")
            Layout.fillWidth: true
            LanguagePicker {
                inline: true
            }
        }
    }

    TabBar {
        id: tabs
        objectName: "settingsTabs"
        width: parent.width
        background: Rectangle { color: Theme.appBackground }
        Repeater {
            model: [
                { title: qsTr("일반"), symbol: "gearshape" },
                { title: qsTr("연동"), symbol: "rectangle.connected.to.line.below" },
                { title: qsTr("언어"), symbol: "globe" }
            ]
            TabButton {
                id: tab
                required property var modelData
                required property int index
                objectName: "tab" + index
                text: modelData.title
                background: Rectangle {
                    color: tab.checked ? Theme.surface : Theme.appBackground
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: tab.checked ? 2 : 1
                        color: tab.checked ? Theme.brandAccent : Theme.hairline
                    }
                }
                contentItem: Column {
                    spacing: 2
                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        symbol: tab.modelData.symbol
                        pointSize: 16
                        color: tab.checked ? Theme.brandAccent : Theme.textSecondary
                        Accessible.ignored: true
                    }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.text
                        font: Theme.caption11
                        color: tab.checked ? Theme.textPrimary : Theme.textSecondary
                        Accessible.ignored: true
                    }
                }
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.onPressAction: tab.clicked()
            }
        }
    }

    Flickable {
        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: pages.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ThemedScrollBar {}

        // Only the shown tab exists, so a tab made again reads its keys again.
        Column {
            id: pages
            objectName: "settingsPage"
            width: parent.width
            topPadding: 8
            bottomPadding: 8

            Repeater {
                model: tabs.currentIndex === 0 ? 1 : 0
                GeneralSettings {
                    updater: view.updater
                    x: 20
                    width: pages.width - 40
                }
            }
            Repeater {
                model: tabs.currentIndex === 1 ? 1 : 0
                IntegrationSettings {
                    x: 20
                    width: pages.width - 40
                }
            }
            Repeater {
                model: tabs.currentIndex === 2 ? 1 : 0
                LanguageSettings {
                    x: 20
                    width: pages.width - 40
                }
            }
        }
    }
}
