// The notifications page with 2,000 notifications of 100 apps and a few mute keywords: grouping
// through the filter, and applying a new set of groups to the page's model after one
// notification arrives (the main-thread work of an update). Budget: 20 ms each.
#include "bridge/NotificationFilter.h"
#include "notifications/NotificationGroupsModel.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<BridgeNotification> phoneNotifications(int count, int apps)
{
    QList<BridgeNotification> list;
    for (int index = 0; index < count; ++index) {
        BridgeNotification n;
        n.key = QStringLiteral("0|com.app%1|%2").arg(index % apps).arg(index);
        n.package = QStringLiteral("com.example.app%1").arg(index % apps);
        n.app = QStringLiteral("앱 %1").arg(index % apps);
        n.title = QStringLiteral("알림 제목 %1").arg(index);
        n.text = QStringLiteral("오늘 저녁에 시간 괜찮아? 7시에 역 앞에서 보자 %1").arg(index);
        n.postTime = 1733900000000.0 - index * 1000.0;
        n.clearable = true;
        list.append(n);
    }
    return list;
}

struct Fixture
{
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    NotificationFilter filter{defaults};
    QList<BridgeNotification> list = phoneNotifications(2000, 100);

    Fixture()
    {
        // The settings store saves on a timer, which needs an application object.
        static int argc = 1;
        static char name[] = "notification_benchmarks";
        static char *argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        for (const char *word : {"광고", "인증번호", "택배", "Sale"})
            filter.addMuteKeyword(QString::fromUtf8(word));
        filter.setBlocked(QStringLiteral("com.example.app7"), true);
    }
};

void BM_GroupingTwoThousandNotifications(benchmark::State &state)
{
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(NotificationGroup::build(fixture.list, fixture.filter));
}
BENCHMARK(BM_GroupingTwoThousandNotifications)->Unit(benchmark::kMillisecond);

void BM_ApplyingANewNotificationToTheModel(benchmark::State &state)
{
    Fixture fixture;
    NotificationGroupsModel model;
    model.setGroups(NotificationGroup::build(fixture.list, fixture.filter));
    QList<BridgeNotification> posted = fixture.list;
    BridgeNotification newest = posted.takeLast();
    newest.postTime = 1733999999999.0;
    posted.prepend(newest);
    bool flip = false;
    for (auto _ : state) {
        // Alternating moves the last app's card to the top and back.
        model.setGroups(NotificationGroup::build(flip ? fixture.list : posted, fixture.filter));
        flip = !flip;
    }
}
BENCHMARK(BM_ApplyingANewNotificationToTheModel)->Unit(benchmark::kMillisecond);

} // namespace
