pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Onboarding

// The help section: one card per lesson; a card opens its lesson in a sheet.
Item {
    id: hub
    objectName: "tutorialHub"

    // The raw value of the lesson in the sheet; empty = no sheet.
    property string active
    readonly property int columns: Math.max(1, Math.floor((grid.width + 12) / (280 + 12)))

    onActiveChanged: active.length > 0 ? sheet.open() : sheet.close()

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: header.height + column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {}

        PageHeader {
            id: header
            width: scroll.width
            title: qsTr("튜토리얼")
        }
        ColumnLayout {
            id: column
            x: 24
            y: header.height
            width: scroll.width - 48
            spacing: 16

            WrappedText {
                Layout.fillWidth: true
                plain: qsTr("막히는 부분이 있나요? 단계별 애니메이션을 따라 하면 돼요. 언제든 여기서 다시 볼 수 있어요.")
                font: Theme.body13Medium
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
            }
            GridLayout {
                id: grid
                objectName: "tutorialGrid"
                Layout.fillWidth: true
                columns: hub.columns
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: Tutorials.all
                    TutorialCard {
                        required property var modelData
                        objectName: "tutorialCard-" + modelData.id
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        // A row's cards stand as tall as its tallest.
                        Layout.fillHeight: true
                        tutorial: modelData
                        onClicked: hub.active = modelData.id
                    }
                }
            }
        }
    }

    FreshSheet {
        id: sheet
        objectName: "tutorialSheet"
        loader: lesson.loader
        onClosed: hub.active = ""
        TutorialSheet {
            id: lesson
            // As large as the sheet, which the window may hold smaller than the lesson.
            anchors.fill: parent
            tutorial: hub.active
            onDismiss: sheet.close()
        }
    }
}
