import QtQuick

// The app's text item. Names, messages, file names and clipboard texts come from the phone, the
// network or the desktop: they are shown as written. Qt Quick's own Text guesses markup, draws it
// and fetches the images it names.
Text {
    textFormat: Text.PlainText
}
