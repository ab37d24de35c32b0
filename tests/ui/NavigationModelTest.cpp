/*
 * Pins down the app's sections, their ids, titles and icons, how the sidebar groups them, and how
 * the navigation model starts and moves between them. The catalogue, group and sidebar tests read
 * fixed data and compare it with literal tables, so a new section has to be entered in several of
 * them. The navigation tests also read breadcrumbs and tags from the shared crash client. That
 * scope can already hold entries when a test starts, so they take a snapshot first and compare
 * what comes after it.
 */
#include "platform/crash/CrashClient.h"
#include "ui/FeatureGroup.h"
#include "ui/NavigationModel.h"
#include "ui/SidebarModel.h"

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(FeatureTest, RawValuesTitlesAndSymbolsInDeclarationOrder)
{
    // A row holds raw value, title and icon. The loop pairs rows with allCases() by position, so a
    // section declared in another place needs its row moved as well.
    const QList<QStringList> expected{
        {"devices", "기기", "iphone.gen3"},
        {"mirror", "화면 미러링", "display"},
        {"webcam", "웹캠 · 마이크", "web.camera"},
        {"messages", "메시지", "message"},
        {"calls", "전화·연락처", "phone"},
        {"notifications", "알림", "bell"},
        {"gallery", "갤러리", "photo.on.rectangle.angled"},
        {"media", "미디어", "play.circle"},
        {"apps", "앱", "square.grid.2x2"},
        {"files", "파일", "folder"},
        {"help", "튜토리얼", "questionmark.circle"},
        {"settings", "설정", "gearshape"},
    };
    const QList<Feature> cases = Features::allCases();
    // ASSERT rather than EXPECT: with more cases than rows, the loop would index past the end of
    // the table.
    ASSERT_EQ(cases.size(), expected.size());
    for (qsizetype index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(Features::rawValue(cases[index]), expected[index][0]);
        EXPECT_EQ(Features::title(cases[index]), expected[index][1]);
        EXPECT_EQ(Features::icon(cases[index]), expected[index][2]);
        // The way back from raw value to section, which keeps two sections from sharing one id.
        EXPECT_EQ(Features::fromRawValue(expected[index][0]), cases[index]);
    }
    // The middle dots are U+00B7.
    EXPECT_TRUE(Features::title(Feature::webcam).contains(QChar(0x00B7)));
}

TEST(FeatureTest, RawValueLookupIsExactAndCaseSensitive)
{
    EXPECT_EQ(Features::fromRawValue("devices"), Feature::devices);
    // The lookup neither folds case nor trims: a capital letter or a trailing space is enough to
    // get no value.
    EXPECT_EQ(Features::fromRawValue("Devices"), std::nullopt);
    EXPECT_EQ(Features::fromRawValue("devices "), std::nullopt);
    EXPECT_EQ(Features::fromRawValue(""), std::nullopt);
}

TEST(FeatureGroupTest, SidebarBlocksHoldEverySectionOnce)
{
    const QList<FeatureGroup> &groups = FeatureGroup::sidebar();
    QStringList ids;
    QList<Feature> seen;
    for (const FeatureGroup &group : groups) {
        ids << group.id();
        seen << group.features;
    }
    // Titled groups answer with their title, the untitled first and last with the raw value of
    // their first section.
    EXPECT_EQ(ids, QStringList({"devices", "소통", "화면", "콘텐츠", "help"}));
    EXPECT_EQ(groups[1].features, QList<Feature>({Feature::calls, Feature::messages, Feature::notifications}));
    EXPECT_EQ(groups[2].features, QList<Feature>({Feature::mirror, Feature::apps, Feature::webcam}));
    EXPECT_EQ(groups[3].features, QList<Feature>({Feature::gallery, Feature::media, Feature::files}));
    // Both sizes are needed: 12 entries with one duplicate would leave 11 in the set. The three
    // titled groups hold 9, so the two untitled ones share the other 3: devices, help and
    // settings.
    EXPECT_EQ(seen.size(), 12);
    EXPECT_EQ(QSet<Feature>(seen.begin(), seen.end()).size(), 12);
}

// One row per section in sidebar order; only the first row of a titled block carries its heading.
TEST(SidebarModelTest, RowsFollowTheBlocksWithTheirHeadings)
{
    SidebarModel model;
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString heading = index.data(SidebarModel::HeadingRole).toString();
        // A row with a heading reads "소통 | calls" and one without reads "messages", so a heading
        // on the wrong row shows up in the list comparison.
        rows << (heading.isEmpty() ? QString() : heading + QStringLiteral(" | ")) +
                    index.data(SidebarModel::FeatureIdRole).toString();
    }
    EXPECT_EQ(rows, QStringList({"devices", "소통 | calls", "messages", "notifications", "화면 | mirror", "apps",
                                 "webcam", "콘텐츠 | gallery", "media", "files", "help", "settings"}));
    // Row 0 is devices, which makes calls, the first entry of the second block, row 1.
    const QModelIndex calls = model.index(1);
    EXPECT_EQ(calls.data(SidebarModel::TitleRole).toString(), "전화·연락처");
    EXPECT_EQ(calls.data(SidebarModel::IconRole).toString(), "phone");
    EXPECT_EQ(model.roleNames().value(SidebarModel::FeatureIdRole), "featureId");

    EXPECT_EQ(model.feature("gallery").value("title").toString(), "갤러리");
    // toString() on a missing value is empty too, so this accepts an absent entry as well as a
    // blank title.
    EXPECT_EQ(model.feature("nowhere").value("title").toString(), "");
}

TEST(FeatureGroupTest, IdFallsBackToFirstFeatureThenToEmpty)
{
    // The title wins when there is one; without it the first feature's raw value is the id. With
    // no features either, the id must come out empty instead of reading the first element of an
    // empty list.
    EXPECT_EQ((FeatureGroup{std::nullopt, {Feature::help, Feature::settings}}.id()), "help");
    EXPECT_EQ((FeatureGroup{QString("제목"), {Feature::help}}.id()), "제목");
    EXPECT_EQ((FeatureGroup{std::nullopt, {}}.id()), "");
}

TEST(NavigationModelTest, LaunchArgumentsChooseTheFirstSectionByFixedPriority)
{
    // The order on the command line does not matter: "--notifications --calls" starts at calls,
    // and "--files --mirror" at mirror. Flags must match exactly, so "--mirror=1" and "--Mirror"
    // fall back to devices. The last row names real sections whose flags do not choose a start
    // section.
    const QList<std::pair<QStringList, Feature>> cases{
        {{}, Feature::devices},
        {{"quorvanta"}, Feature::devices},
        {{"quorvanta", "--files", "--mirror"}, Feature::mirror},
        {{"--gallery", "--messages"}, Feature::messages},
        {{"--notifications", "--calls"}, Feature::calls},
        {{"--gallery"}, Feature::gallery},
        {{"--files"}, Feature::files},
        {{"--notifications"}, Feature::notifications},
        {{"--mirror=1"}, Feature::devices},
        {{"--Mirror"}, Feature::devices},
        {{"--webcam", "--media", "--apps", "--help", "--settings"}, Feature::devices},
    };
    for (const auto &[arguments, expected] : cases) {
        NavigationModel model(arguments);
        EXPECT_EQ(model.selection(), expected) << arguments.join(' ').toStdString();
    }
}

namespace {
// Messages of the shared scope's breadcrumbs, oldest first as the scope lists them, filtered by
// category and level so that entries from other code cannot disturb the comparisons.
QStringList navigationBreadcrumbs()
{
    QStringList messages;
    for (const CrashBreadcrumb &breadcrumb : CrashClient::shared().scope().breadcrumbs()) {
        if (breadcrumb.category == "navigation" && breadcrumb.level == "info")
            messages << breadcrumb.message;
    }
    return messages;
}
} // namespace

TEST(NavigationModelTest, EveryNavigationIsRecordedButOnlyChangesNotify)
{
    NavigationModel model({});
    // Attached after construction, so the count covers the navigate() calls below and not the
    // initial selection.
    QSignalSpy changed(&model, &NavigationModel::selectionChanged);
    const QStringList before = navigationBreadcrumbs();

    model.navigate(Feature::gallery);
    EXPECT_EQ(CrashClient::shared().scope().tags().value("screen"), "gallery");
    // The same section again: it leaves a second breadcrumb but must not emit selectionChanged.
    model.navigate(Feature::gallery);
    model.navigate(QStringLiteral("settings"));

    // mid() cuts off what was there before this test. That works as long as the scope appends and
    // drops no older entries between the two reads.
    EXPECT_EQ(navigationBreadcrumbs().mid(before.size()),
              QStringList({"화면 이동: gallery", "화면 이동: gallery", "화면 이동: settings"}));
    EXPECT_EQ(CrashClient::shared().scope().tags().value("screen"), "settings");
    // Three calls give two signals: devices to gallery and gallery to settings.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(model.selectionRawValue(), "settings");
}

TEST(NavigationModelTest, UnknownRawValueFromTheScreensIsIgnored)
{
    // Starting at calls and not at the default lets the last check tell "ignored" from "reset to
    // devices".
    NavigationModel model({"--calls"});
    const qsizetype before = navigationBreadcrumbs().size();
    model.navigate(QStringLiteral("Calls"));
    EXPECT_EQ(navigationBreadcrumbs().size(), before);
    EXPECT_EQ(model.selection(), Feature::calls);
}
