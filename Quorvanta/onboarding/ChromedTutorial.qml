import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The fixed-size frame around a device lesson: its title with symbol and a close button that the
// Escape key presses too.
Rectangle {
    id: chrome
    objectName: "chromedTutorial"

    property string title
    property string symbol
    property Component content: null
    // Closes the sheet that shows the chrome.
    signal dismiss()

    implicitWidth: 540
    implicitHeight: 620
    width: 540
    height: 620
    color: Theme.appBackground
    // Shown in a sheet: its corners are the sheet's.
    radius: Theme.sheetRadius

    Shortcut {
        sequence: "Esc"
        onActivated: chrome.dismiss()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: chrome.symbol
                    pointSize: 15
                    color: Theme.textPrimary
                }
                PlainText {
                    objectName: "chromeTitle"
                    text: chrome.title
                    font: Theme.cardTitle15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                objectName: "chromeCloseButton"
                implicitWidth: 22
                implicitHeight: 22
                contentItem: SymbolIcon { symbol: "xmark.circle.fill"; pointSize: 18; color: Theme.textTertiary }
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("닫기")
                Accessible.onPressAction: chrome.dismiss()
                onClicked: chrome.dismiss()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        // A sheet held lower than the lesson scrolls the lesson below the title, its button included.
        Flickable {
            id: body
            objectName: "lessonBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: Math.max(height, lesson.implicitHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThemedScrollBar {}

            Loader {
                id: lesson
                width: body.width
                height: body.contentHeight
                sourceComponent: chrome.content
            }
        }
    }
}
