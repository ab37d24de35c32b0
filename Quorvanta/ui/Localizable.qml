pragma Singleton
import QtQuick

// Texts handed in at run time are looked up as keys of the "Localizable" table; a text without an
// entry is shown as it stands.
QtObject {
    function text(key) { return qsTranslate("Localizable", key) }
}
