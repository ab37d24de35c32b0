pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Notifications

// The mute keywords: the list with a remove button each, and a field to add one.
Popup {
    id: popup

    property NotificationsController controller

    function addKeyword() {
        popup.controller.addMuteKeyword(field.text)
        // Cleared even when the keyword was already there.
        field.text = ""
    }

    width: 300
    padding: 12
    focus: true

    background: Rectangle {
        radius: 10
        color: Theme.surfaceRaised
        border.color: Theme.hairline
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        PlainText {
            text: qsTr("음소거 키워드")
            font: Theme.headline15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        WrappedText {
            plain: qsTr("이 단어가 들어간 휴대폰 알림은 컴퓨터에 표시되지 않아요.")
            font: Theme.caption11
            color: Theme.textSecondary
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
        }
        Repeater {
            model: popup.controller ? popup.controller.muteKeywords : []
            delegate: RowLayout {
                id: keywordRow
                required property string modelData
                Layout.fillWidth: true
                spacing: 6
                PlainText {
                    text: keywordRow.modelData
                    font: Theme.body13Medium
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ToolbarIconButton {
                    objectName: "removeKeyword_" + keywordRow.modelData
                    text: qsTr("지우기")
                    symbol: "minus.circle.fill"
                    tint: Theme.danger
                    help: qsTr("이 음소거 키워드를 지워요")
                    onClicked: popup.controller.removeMuteKeyword(keywordRow.modelData)
                }
            }
        }
        PlainText {
            objectName: "noKeywords"
            visible: !popup.controller || popup.controller.muteKeywords.length === 0
            text: qsTr("아직 없어요")
            font: Theme.body13
            color: Theme.textTertiary
            topPadding: 4
            bottomPadding: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            ThemedTextField {
                id: field
                objectName: "keywordField"
                Layout.fillWidth: true
                placeholderText: qsTr("키워드 추가")
                placeholderTextColor: Theme.textTertiary
                font: Theme.body13
                onAccepted: if (addButton.enabled) popup.addKeyword()
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("키워드 추가")
            }
            SecondaryButton {
                id: addButton
                objectName: "addKeywordButton"
                text: qsTr("추가")
                enabled: popup.controller !== null && popup.controller.trimmedKeyword(field.text).length > 0
                onClicked: popup.addKeyword()
                Accessible.role: Accessible.Button
                Accessible.name: text
            }
        }
    }
}
