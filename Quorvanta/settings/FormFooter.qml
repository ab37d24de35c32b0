import QtQuick
import Quorvanta.Ui

// The caption under a form section.
PlainText {
    font: Theme.caption11
    color: Theme.textSecondary
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible
}
