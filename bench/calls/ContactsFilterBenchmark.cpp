// The contacts search over a large phone: 5,000 contacts, one query change per keystroke. The list
// refilters on the main thread, so a keystroke must stay well inside a frame (16 ms).
#include "calls/ContactsFilterModel.h"
#include "platform/RecordListModel.h"

#include <benchmark/benchmark.h>

namespace {

void searchKeystroke(benchmark::State &state)
{
    RecordListModel contacts({"id", "name", "number", "photo"});
    QList<QVariantMap> rows;
    for (int index = 0; index < 5000; ++index)
        rows.append({{"id", QString::number(index)},
                     {"name", QStringLiteral("김철수 Kim %1").arg(index)},
                     {"number", QStringLiteral("010-%1").arg(10000000 + index)}});
    contacts.setRows(rows);
    ContactsFilterModel filter;
    filter.setSourceModel(&contacts);
    const QStringList queries{"k", "ki", "kim", "kim 4", "kim 49", "", "010-1000", "철수"};
    qsizetype next = 0;
    for (auto _ : state) {
        filter.setQuery(queries[next++ % queries.size()]);
        benchmark::DoNotOptimize(filter.count());
    }
}

} // namespace

BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);
