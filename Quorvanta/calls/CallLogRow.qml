import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Calls

// One recent call: who, which way and when, and a button that calls back from the phone.
Item {
    id: row

    required property string number
    required property string name
    required property int type
    required property real date
    required property string photo

    readonly property string title: CallPresentation.title(name, number)
    readonly property bool suspicious: CallPresentation.suspicious(name, number)

    signal dialRequested(string number, bool suspicious)

    implicitHeight: 56
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + CallPresentation.typeWord(type) + ", " + dateText.text

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? Theme.subtleFill : "transparent"
        HoverHandler { id: hover }
    }

    ContactAvatar {
        id: avatar
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        name: row.title
        photoBase64: row.suspicious ? "" : row.photo
        Accessible.ignored: true
    }

    Column {
        anchors { left: avatar.right; leftMargin: 12; right: callButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2
        PlainText {
            objectName: "callTitle"
            width: parent.width
            text: row.title
            font: Theme.body13Medium
            color: row.type === 3 || row.suspicious ? Theme.dangerText : Theme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            spacing: 4
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: CallPresentation.directionSymbol(row.type)
                pointSize: 11
                color: wordText.color
            }
            PlainText {
                id: wordText
                objectName: "callDetail"
                text: CallPresentation.typeWord(row.type)
                font: Theme.caption11
                color: row.type === 3 ? Theme.dangerText : Theme.textTertiary
            }
            PlainText {
                id: dateText
                text: "· " + TextHelpers.listDateLabel(new Date(row.date))
                      + (row.suspicious ? " · " + TextHelpers.formatPhoneNumber(row.number) : "")
                font: Theme.caption11
                color: Theme.textTertiary
            }
        }
    }

    Button {
        id: callButton
        objectName: "callBackButton"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        hoverEnabled: true
        onClicked: row.dialRequested(row.number, row.suspicious)
        ToolTip.visible: hovered
        ToolTip.text: row.suspicious ? qsTr("스팸 의심 번호 — 전화 걸기 전 확인") : qsTr("내 휴대폰으로 전화 걸기")
        ToolTip.delay: 600
        Accessible.role: Accessible.Button
        Accessible.name: row.suspicious ? qsTr("스팸 의심 번호로 전화 걸기") : qsTr("내 휴대폰으로 전화 걸기")
        Accessible.onPressAction: callButton.clicked()
        contentItem: SymbolIcon {
            symbol: row.suspicious ? "exclamationmark.shield.fill" : "phone.fill"
            pointSize: 13
            color: row.suspicious ? Theme.danger : Theme.success
        }
        background: Rectangle {
            radius: 16
            color: row.suspicious ? Theme.danger : Theme.success
            opacity: 0.14
        }
    }
}
