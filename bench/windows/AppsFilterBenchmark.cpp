#include "windows/InstalledAppsModel.h"

#include <benchmark/benchmark.h>

namespace {

// A phone with many apps, labels in Korean and English as phones list them.
QList<InstalledApp> manyApps(int count)
{
    QList<InstalledApp> apps;
    for (int i = 0; i < count; ++i) {
        const QString label = i % 2 ? QStringLiteral("카카오 앱 %1").arg(i) : QStringLiteral("Example App %1").arg(i);
        apps.append(InstalledApp{QStringLiteral("com.example.vendor%1.app%2").arg(i % 17).arg(i), label, i % 5 == 0, std::nullopt});
    }
    return apps;
}

// What every keystroke in the search field costs the main thread before the grid resets.
void FilterPerKeystroke(benchmark::State &state)
{
    const QList<InstalledApp> apps = manyApps(int(state.range(0)));
    const QStringList queries{QStringLiteral("e"), QStringLiteral("ex"), QStringLiteral("EXAMPLE 4"), QStringLiteral("카카오"),
                              QStringLiteral("vendor3"), QStringLiteral("  ")};
    qsizetype kept = 0;
    for (auto _ : state) {
        for (const QString &query : queries)
            kept += InstalledAppsModel::filtered(apps, query).size();
    }
    benchmark::DoNotOptimize(kept);
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK(FilterPerKeystroke)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
