pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Settings

// "앱 언어": a pop-up menu, or every choice listed when `inline`. Choosing a language other than
// the stored one stores it and relaunches the application.
ColumnLayout {
    id: picker

    property bool inline: false
    // The choice shown; read once from the store.
    property int selection: SettingsActions.currentLanguage()

    function choose(index: int) {
        picker.selection = index
        SettingsActions.chooseLanguage(index)
    }

    Layout.fillWidth: true
    spacing: 0

    RowLayout {
        visible: !picker.inline
        Layout.fillWidth: true
        Layout.minimumHeight: 34
        PlainText {
            text: qsTr("앱 언어")
            font: Theme.body13
            color: Theme.textPrimary
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        ThemedComboBox {
            id: menu
            objectName: "languageMenu"
            model: SettingsActions.languageNames
            currentIndex: picker.selection
            onActivated: index => picker.choose(index)
            Accessible.name: qsTr("앱 언어")
        }
    }

    PlainText {
        visible: picker.inline
        text: qsTr("앱 언어")
        font: Theme.body13
        color: Theme.textPrimary
        Layout.topMargin: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
    Repeater {
        model: picker.inline ? SettingsActions.languageNames : []
        ThemedRadioButton {
            required property int index
            required property string modelData
            objectName: "language" + index
            text: modelData
            checked: picker.selection === index
            onClicked: picker.choose(index)
        }
    }
}
