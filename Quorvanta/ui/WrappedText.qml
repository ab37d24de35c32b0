import QtQuick
import Quorvanta.Ui

// A text that wraps onto as many lines as it needs. Japanese and Chinese keep their last words
// together, so no last line holds one or two characters cut from their word; screen readers read
// the text as written.
PlainText {
    // The text as written.
    property string plain

    text: TextHelpers.withLineBreakRules(plain)
    wrapMode: Text.Wrap
    Accessible.name: plain
}
