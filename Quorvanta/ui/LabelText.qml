import QtQuick
import Quorvanta.Ui

// A title, button text or short label that wraps: only between words, so a Japanese or Chinese
// word stays on one line ("ペアリング", never "ペア" / "リング"). Paragraphs are WrappedText.
WrappedText {
    readonly property bool wholeWords: true

    text: TextHelpers.withWholeWords(plain)
}
