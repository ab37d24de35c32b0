import QtQuick
import Quorvanta.Ui

// The caption under a form section.
WrappedText {
    font: Theme.caption11
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !visible
}
