import QtQuick
import Quorvanta.Ui

// The caption under a form section.
Text {
    font: Theme.caption11
    color: Theme.textSecondary
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible
}
