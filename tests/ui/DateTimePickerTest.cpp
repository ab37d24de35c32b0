/*
 * Opens the date and time picker in four languages and checks that its time fields read like the
 * time label of that language. The language is stored before the scene loads, and the expected
 * text comes from DateLabels, which follows the same stored choice. Where the clock has halves of
 * the day, one click on that field must move the time by twelve hours and report it once.
 */
#include "QuickScene.h"
#include "platform/UserDefaults.h"
#include "ui/DateLabels.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The time fields and the marks between them, read left to right as a user reads them.
QString timeFieldsRead(QuickScene &scene)
{
    QList<QQuickItem *> pieces;
    for (const char *name : {"hourField", "minuteField", "dayPeriodField", "timeMarks"}) {
        for (QQuickItem *piece : QuickScene::findAll(QString::fromLatin1(name), scene.window().contentItem())) {
            if (piece->isVisible())
                pieces.append(piece);
        }
    }
    // Sorted by position in the window, so the result shows the order on screen and not the order
    // in which the items were found.
    std::ranges::sort(pieces, {}, [](QQuickItem *piece) { return piece->mapToScene(QPointF()).x(); });
    QString read;
    for (QQuickItem *piece : pieces)
        read += piece->property(piece->objectName() == QStringLiteral("timeMarks") ? "text" : "displayText").toString();
    return read;
}

// isSpace() is also true for the narrow no-break space of ICU's time texts, so only the order of
// fields and marks is compared.
QString withoutSpaces(QString text)
{
    text.removeIf([](QChar character) { return character.isSpace(); });
    return text;
}

} // namespace

// The picker's time fields come in the order and with the marks of the window language's time:
// "5 : 17 AM" in English, never "5 AM : 17"; a step of the half of the day moves twelve hours.
TEST(DateTimePickerTest, TimeFieldsReadAsTheLanguageWritesTime)
{
    // A date in the coming year is always ahead of today, and twelve hours after 5:17 is 17:17 on
    // the same day.
    const QDateTime early(QDate(QDate::currentDate().year() + 1, 3, 4), QTime(5, 17));
    for (const char *language : {"ko", "en", "ja", "zhHans"}) {
        SCOPED_TRACE(language);
        UserDefaults::standard().set(QStringLiteral("appLanguage"), QString::fromLatin1(language));
        QuickScene scene(QSize(800, 700));
        // The handler collects every pick, so a doubled signal would be noticed, and hands the
        // date back as the new value, so the fields show it.
        ASSERT_TRUE(scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nItem {\n"
                                              "    property date when\n"
                                              "    property var picks: []\n"
                                              "    DateTimePicker { objectName: \"picker\"; value: when\n"
                                              "        onPicked: date => { picks = picks.concat([date]); value = date } }\n}"),
                               {{QStringLiteral("when"), early}}));
        scene.click(scene.find(QStringLiteral("picker")));
        QuickScene::settle(300);
        EXPECT_EQ(withoutSpaces(timeFieldsRead(scene)), withoutSpaces(DateLabels().timeLabel(early)));

        // The search covers the whole window, since the opened fields need not be children of the
        // picker.
        const QList<QQuickItem *> halves = QuickScene::findAll(QStringLiteral("dayPeriodField"), scene.window().contentItem());
        EXPECT_EQ(!halves.isEmpty(), QStringList({"ko", "en"}).contains(QString::fromLatin1(language)))
            << "a field for the half of the day exactly where the clock counts twelve hours";
        if (halves.isEmpty())
            continue;
        QQuickItem *half = halves.first();
        // Clicks near the right edge of the field, six points in and at half its height, where it
        // steps the value.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, half->mapToScene(QPointF(half->width() - 6, half->height() / 2)).toPoint());
        QuickScene::settle(100);
        const QVariantList picks = scene.root()->property("picks").toList();
        ASSERT_EQ(picks.size(), 1);
        EXPECT_EQ(picks.first().toDateTime(), early.addSecs(12 * 3600));
        EXPECT_EQ(withoutSpaces(timeFieldsRead(scene)), withoutSpaces(DateLabels().timeLabel(early.addSecs(12 * 3600))));
    }
}
