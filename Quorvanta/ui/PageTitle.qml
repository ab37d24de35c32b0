import QtQuick
import Quorvanta.Ui

// The title of a section page: one size and weight on every page.
PlainText {
    font: Theme.pageTitle
    color: Theme.textPrimary
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
    Accessible.ignored: !visible
}
