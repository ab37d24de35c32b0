// A phone folder such as DCIM/Camera can hold tens of thousands of files: its listing is
// parsed, filtered and sorted by label on the main thread each time the folder is shown.
#include "adb/ADBManager.h"
#include "files/FileBrowserStore.h"

#include <benchmark/benchmark.h>

namespace {

QString listing(int entries)
{
    QString text = QStringLiteral("total %1\n").arg(entries * 8);
    for (int index = 0; index < entries; ++index) {
        if (index % 50 == 0)
            text += QStringLiteral("drwxrwx--x 2 root sdcard_rw 4096 2024-03-05 10:%1 폴더 %2\n").arg(index % 60).arg(index);
        else
            text += QStringLiteral("-rw-rw---- 1 u0_a123 sdcard_rw %1 2024-03-05 10:%2 IMG_20240305_%3 copy.jpg\n")
                        .arg(index * 1037)
                        .arg(index % 60)
                        .arg(index, 6, 10, QLatin1Char('0'));
    }
    return text;
}

void parseFolderListing(benchmark::State &state)
{
    const QString text = listing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ADBManager::parseLongListing(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseFolderListing)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The rows the page shows: parse, then filter and sort by label in the user's collation.
void parseAndSortFolderListing(benchmark::State &state)
{
    const QString text = listing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FileBrowserStore::visibleOf(ADBManager::parseLongListing(text), false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseAndSortFolderListing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
