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

        // Shows a month; one past either end of the year is the next or previous year's.
        function showMonth(year: int, month: int) {
            const first = new Date(year, month, 1)
            shownYear = first.getFullYear()
            shownMonth = first.getMonth()
        }

        y: picker.height + 4
        padding: 12
        margins: 8
        focus: true
        onAboutToShow: {
            picker.earliest = new Date()
            showMonth(picker.valueYear, picker.valueMonth)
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
                    onClicked: calendar.showMonth(calendar.shownYear, calendar.shownMonth - 1)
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
                    onClicked: calendar.showMonth(calendar.shownYear, calendar.shownMonth + 1)
                }
            }

            // Each weekday over its column of days, from the language's first day of the week.
            Row {
                Layout.fillWidth: true
                spacing: monthDays.spacing
                Repeater {
                    model: 7
                    delegate: PlainText {
                        required property int index
                        width: monthDays.cellWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: Qt.locale().dayName((Qt.locale().firstDayOfWeek + index) % 7, Locale.ShortFormat)
                        font: Theme.caption11
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }
                }
            }

            // Six weeks from the week of the 1st: the days of the months around it fill the weeks,
            // paler, and choose as well.
            Grid {
                id: monthDays
                objectName: "monthGrid"
                Layout.fillWidth: true
                columns: 7
                spacing: 2
                readonly property real cellWidth: (width - 6 * spacing) / 7
                readonly property int leadingDays: (new Date(calendar.shownYear, calendar.shownMonth, 1).getDay()
                                                    - Qt.locale().firstDayOfWeek + 7) % 7

                Repeater {
                    model: 42
                    delegate: AbstractButton {
                        id: cell

                        required property int index
                        readonly property date noon: new Date(calendar.shownYear, calendar.shownMonth,
                                                              1 - monthDays.leadingDays + index, 12)
                        readonly property int year: noon.getFullYear()
                        readonly property int month: noon.getMonth()
                        readonly property int day: noon.getDate()
                        readonly property bool inMonth: month === calendar.shownMonth
                        readonly property bool today: noon.toDateString() === picker.earliest.toDateString()
                        readonly property bool selected: year === picker.valueYear && month === picker.valueMonth
                                                         && day === picker.valueDay
                        readonly property bool past: new Date(year, month, day + 1) <= picker.earliest

                        objectName: "day-" + year + "-" + (month + 1) + "-" + day
                        width: monthDays.cellWidth
                        implicitWidth: 32
                        implicitHeight: 30
                        enabled: !past
                        hoverEnabled: true
                        text: day
                        Accessible.role: Accessible.Button
                        Accessible.name: TextHelpers.dayLabel(noon)
                        Accessible.onPressAction: if (cell.enabled) cell.clicked()
                        onClicked: {
                            picker.choose(picker.chosen(year, month, day, picker.valueHours, picker.valueMinutes))
                            calendar.showMonth(year, month)
                        }

                        contentItem: PlainText {
                            text: cell.text
                            font: cell.today ? Theme.body13Medium : Theme.body13
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: cell.selected ? Theme.onAccent : cell.today ? Theme.accentText
                                 : cell.inMonth ? Theme.textPrimary : Theme.textSecondary
                            opacity: cell.enabled ? 1 : 0.35
                        }
                        background: Rectangle {
                            radius: 7
                            color: cell.selected ? Theme.accentFill : cell.hovered && cell.enabled ? Theme.subtleFill : "transparent"
                        }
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
                // Hour, minute and AM/PM in the order and with the separators of the language's clock
                // ("5:17 AM", "오전 5:17"), each field with the text the clock writes around it. The
                // hour steps through the whole day whatever the clock; AM/PM moves it to the other half.
                // (Kept in this file: Debian's qmllint 6.4 crashed at random on it as a type of its own.)
                Repeater {
                    model: TimeFieldsModel {}
                    delegate: RowLayout {
                        id: part

                        required property string kind
                        required property string pattern
                        required property string textBefore
                        required property string textAfter
                        readonly property int shownValue: kind === "minute" ? picker.valueMinutes
                                                        : kind === "dayPeriod" ? (picker.valueHours >= 12 ? 1 : 0)
                                                        : picker.valueHours

                        // The moment the field's value stands for, the other fields kept.
                        function momentOf(value: int): date {
                            const hours = kind === "hour" ? value
                                        : kind === "dayPeriod" ? picker.valueHours % 12 + 12 * value : picker.valueHours
                            return new Date(picker.valueYear, picker.valueMonth, picker.valueDay, hours,
                                            kind === "minute" ? value : picker.valueMinutes)
                        }

                        // The field's text for a value: "5", "07", "AM".
                        function labelOf(value: int): string {
                            return TextHelpers.timeFieldLabel(part.momentOf(value), part.pattern)
                        }

                        spacing: 6

                        PlainText {
                            visible: text !== ""
                            text: part.textBefore
                            font: Theme.body13Medium
                            color: Theme.textPrimary
                        }
                        ThemedSpinBox {
                            id: field
                            objectName: part.kind + "Field"
                            implicitWidth: part.kind === "dayPeriod" ? 96 : 84
                            from: 0
                            to: part.kind === "minute" ? 59 : part.kind === "dayPeriod" ? 1 : 23
                            value: part.shownValue
                            textFromValue: (number, locale) => part.labelOf(number)
                            Accessible.name: part.kind === "minute" ? qsTr("분")
                                           : part.kind === "dayPeriod" ? qsTr("오전/오후") : qsTr("시")
                            onValueModified: {
                                const moment = part.momentOf(value)
                                picker.choose(picker.chosen(moment.getFullYear(), moment.getMonth(), moment.getDate(),
                                                            moment.getHours(), moment.getMinutes()))
                                // A step the earliest choice turned back shows the time kept, not the one asked.
                                field.value = Qt.binding(() => part.shownValue)
                            }
                        }
                        PlainText {
                            visible: text !== ""
                            text: part.textAfter
                            font: Theme.body13Medium
                            color: Theme.textPrimary
                        }
                    }
                }
            }
        }
    }
}
