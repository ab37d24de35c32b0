import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One section of the sidebar. The selection highlight is drawn by the sidebar, so that it can
// glide between rows; a row draws only its own hover fill, and never on the selected row.
AbstractButton {
    id: row

    property var feature: ({ id: "", title: "", icon: "" })
    property bool selected: false
    readonly property bool hoverFillShown: hovered && !selected

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 12
    rightPadding: 12
    verticalPadding: 9
    Accessible.role: Accessible.Button
    Accessible.name: Localizable.text(feature.title)
    Accessible.selected: selected
    Accessible.onPressAction: row.clicked()
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    background: Item {
        Rectangle {
            objectName: "hoverFill"
            anchors.fill: parent
            radius: 8
            color: Theme.primary
            opacity: row.hoverFillShown ? 0.05 : 0
            Behavior on opacity { SpringNumberAnimation { spring: Theme.hoverSpring } }
        }
        FocusRing {
            anchors.fill: parent
            shown: row.visualFocus
        }
    }
    // The label leaves room on its left for the icon's 22-point frame and the 12-point gap.
    contentItem: PlainText {
        leftPadding: 34
        text: Localizable.text(row.feature.title)
        font: Theme.body13Medium
        color: row.selected ? Theme.textPrimary : Theme.textSecondary

        Item {
            width: 22
            height: parent.height
            SymbolIcon {
                anchors.centerIn: parent
                symbol: row.feature.icon
                pointSize: 15
                color: row.selected ? Theme.brandAccent : Theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
}
