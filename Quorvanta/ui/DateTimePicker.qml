pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A date and a time to the minute, in the app's language: a field showing the chosen moment that
// opens a month calendar with the hour and minute under it. Nothing before `earliest` (the moment
// the calendar opens) can be chosen; every change is reported through `picked`.
Button {
    id: picker

    property date value
    property date earliest: new Date()
    // The chosen moment's parts, read once here for the calendar and the time fields.
    readonly property int valueYear: value.getFullYear()
    readonly property int valueMonth: value.getMonth()
    readonly property int valueDay: value.getDate()
    readonly property int valueHours: value.getHours()
    readonly property int valueMinutes: value.getMinutes()
    signal picked(date date)

    // The moment made of a day and a time, never before the earliest choice.
    function chosen(year: int, month: int, day: int, hours: int, minutes: int): date {
        const moment = new Date(year, month, day, hours, minutes)
        return moment < picker.earliest ? picker.earliest : moment
    }
    function choose(moment: date) {
        if (moment.getTime() !== picker.value.getTime())
            picker.picked(moment)
    }

    font: Theme.body13
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    Accessible.role: Accessible.ComboBox
    Accessible.description: TextHelpers.dateTimeLabel(picker.value)
    Accessible.onPressAction: if (picker.enabled) calendar.open()
    onClicked: calendar.open()

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "calendar"
            pointSize: 12
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText {
            objectName: "pickedMoment"
            anchors.verticalCenter: parent.verticalCenter
            text: TextHelpers.dateTimeLabel(picker.value)
            font: picker.font
            color: Theme.textPrimary
            Accessible.ignored: true
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.down"
            pointSize: 10
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        implicitHeight: 30
        radius: 7
        color: picker.down || calendar.visible ? Theme.surfaceSunken : Theme.surfaceSecondary
        border.color: Theme.hairline
        opacity: picker.enabled ? 1 : 0.5

        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: 9
            shown: picker.visualFocus
        }
    }

    Popup {
        id: calendar
        objectName: "dateTimePopup"

        // The month on show, which the arrows change without changing the choice.
        property int shownYear
        property int shownMonth
        readonly property bool atEarliestMonth: shownYear === picker.earliest.getFullYear()
                                                && shownMonth === picker.earliest.getMonth()

        y: picker.height + 4
        padding: 12
        margins: 8
        focus: true
        onAboutToShow: {
            picker.earliest = new Date()
            shownYear = picker.valueYear
            shownMonth = picker.valueMonth
        }

        background: Item {
            SoftShadow {
                anchors.fill: parent
                radius: 12
                blur: 16
                offsetY: 6
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.surfaceRaised
                border.color: Theme.hairline
            }
        }

        ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                CalendarStep {
                    objectName: "previousMonth"
                    symbol: "chevron.left"
                    Accessible.name: qsTr("이전 달")
                    enabled: !calendar.atEarliestMonth
                    onClicked: {
                        const previous = new Date(calendar.shownYear, calendar.shownMonth - 1, 1)
                        calendar.shownYear = previous.getFullYear()
                        calendar.shownMonth = previous.getMonth()
                    }
                }
                PlainText {
                    objectName: "shownMonth"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: TextHelpers.monthLabel(new Date(calendar.shownYear, calendar.shownMonth, 1))
                    font: Theme.headline15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                CalendarStep {
                    objectName: "nextMonth"
                    symbol: "chevron.right"
                    Accessible.name: qsTr("다음 달")
                    onClicked: {
                        const next = new Date(calendar.shownYear, calendar.shownMonth + 1, 1)
                        calendar.shownYear = next.getFullYear()
                        calendar.shownMonth = next.getMonth()
                    }
                }
            }

            DayOfWeekRow {
                Layout.fillWidth: true
                font: Theme.caption11
                delegate: PlainText {
                    required property string shortName
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: shortName
                    font: Theme.caption11
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
            }

            MonthGrid {
                objectName: "monthGrid"
                Layout.fillWidth: true
                year: calendar.shownYear
                month: calendar.shownMonth
                spacing: 2
                delegate: AbstractButton {
                    id: day

                    required property var model
                    readonly property date noon: new Date(model.year, model.month, model.day, 12)
                    readonly property bool inMonth: model.month === calendar.shownMonth
                    readonly property bool selected: inMonth && model.year === picker.valueYear
                                                     && model.month === picker.valueMonth
                                                     && model.day === picker.valueDay
                    readonly property bool past: new Date(model.year, model.month, model.day + 1) <= picker.earliest

                    implicitWidth: 32
                    implicitHeight: 30
                    visible: inMonth
                    enabled: !past
                    hoverEnabled: true
                    text: model.day
                    Accessible.role: Accessible.Button
                    Accessible.name: TextHelpers.dayLabel(noon)
                    Accessible.onPressAction: if (day.enabled) day.clicked()
                    onClicked: picker.choose(picker.chosen(model.year, model.month, model.day,
                                                           picker.valueHours, picker.valueMinutes))

                    contentItem: PlainText {
                        text: day.text
                        font: day.model.today ? Theme.body13Medium : Theme.body13
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: day.selected ? Theme.onAccent : day.model.today ? Theme.accentText : Theme.textPrimary
                        opacity: day.enabled ? 1 : 0.35
                    }
                    background: Rectangle {
                        radius: 7
                        color: day.selected ? Theme.accentFill : day.hovered && day.enabled ? Theme.subtleFill : "transparent"
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.hairline
            }

            RowLayout {
                spacing: 6
                PlainText {
                    Layout.fillWidth: true
                    text: qsTr("시각")
                    font: Theme.body13Medium
                    color: Theme.textSecondary
                }
                ThemedSpinBox {
                    objectName: "hourField"
                    implicitWidth: 96
                    from: 0
                    to: 23
                    value: picker.valueHours
                    Accessible.name: qsTr("시")
                    onValueModified: picker.choose(picker.chosen(picker.valueYear, picker.valueMonth,
                                                                 picker.valueDay, value, picker.valueMinutes))
                }
                PlainText {
                    text: ":"
                    font: Theme.body13Medium
                    color: Theme.textPrimary
                }
                ThemedSpinBox {
                    objectName: "minuteField"
                    implicitWidth: 96
                    from: 0
                    to: 59
                    value: picker.valueMinutes
                    textFromValue: (number, locale) => String(number).padStart(2, "0")
                    Accessible.name: qsTr("분")
                    onValueModified: picker.choose(picker.chosen(picker.valueYear, picker.valueMonth,
                                                                 picker.valueDay, picker.valueHours, value))
                }
            }
        }
    }

    component CalendarStep: ToolButton {
        id: step
        property string symbol
        implicitWidth: 28
        implicitHeight: 28
        Accessible.role: Accessible.Button
        Accessible.onPressAction: if (step.enabled) step.clicked()
        contentItem: SymbolIcon {
            symbol: step.symbol
            pointSize: 12
            color: Theme.textPrimary
            opacity: step.enabled ? 1 : 0.35
        }
        background: Rectangle {
            radius: 7
            color: step.down ? Theme.surfaceSunken : step.hovered ? Theme.subtleFill : "transparent"
        }
    }
}
