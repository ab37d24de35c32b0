import QtQuick
import Quorvanta.Ui

// Shown while files dragged from the desktop hover over the page.
Item {
    id: highlight

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("이 폴더로 업로드")
    Accessible.ignored: !visible

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
    }
    Canvas {
        id: border
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.strokeStyle = Theme.brandAccent
            context.lineWidth = 2
            // Dash and gap in line widths: 8 and 6 points at a width of 2.
            context.setLineDash([4, 3])
            context.beginPath()
            context.roundedRect(1, 1, width - 2, height - 2, 15, 15)
            context.stroke()
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.down.doc.fill"
            pointSize: 15
            color: Theme.brandAccent
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("이 폴더로 업로드")
            font: Theme.headline15
            color: Theme.brandAccent
            Accessible.ignored: true
        }
    }
}
