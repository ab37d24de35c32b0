import QtQuick

// Title over a wrapped, centred message: the text block of every state view.
Column {
    id: texts

    property string title
    property string message
    property real messageWidth: 380
    property bool selectableMessage: false
    // Light texts for a dark surface (a camera picture or a phone screen behind).
    property bool darkSurface: false
    readonly property color titleColor: darkSurface ? "white" : Theme.textPrimary
    readonly property color messageColor: darkSurface ? Qt.rgba(1, 1, 1, 0.8) : Theme.textSecondary

    spacing: 4

    PlainText {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Localizable.text(texts.title)
        font: Theme.headline15
        color: texts.titleColor
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible || text === ""
    }
    WrappedText {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !texts.selectableMessage
        width: Math.min(implicitWidth, texts.messageWidth)
        plain: Localizable.text(texts.message)
        font: Theme.body13Medium
        color: texts.messageColor
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible || text === ""
    }
    TextEdit {
        objectName: "selectableMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: texts.selectableMessage
        width: Math.min(implicitWidth, texts.messageWidth)
        text: Localizable.text(texts.message)
        font: Theme.body13Medium
        color: texts.messageColor
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        readOnly: true
        selectByMouse: true
        selectionColor: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.3)
        selectedTextColor: Theme.textPrimary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible || text === ""
    }
}
