// The device poll runs every 2 s for the life of the application: parse the listing, sort
// it, compare it with the previous one. Profiles are read once per new transport.
#include "adb/ADBManager.h"
#include "adb/DeviceManager.h"
#include "adb/DeviceProfile.h"

#include <benchmark/benchmark.h>

namespace {

// Even rows get a USB-style serial such as R58M0, odd rows a network-style one with a port, so
// both shapes are parsed. The serial is padded to 22 columns, and a blank line ends the listing.
QString listing(int transports)
{
    QString text = QStringLiteral("List of devices attached\n");
    for (int index = 0; index < transports; ++index) {
        const QString serial = index % 2 ? QStringLiteral("192.168.1.%1:5555").arg(index) : QStringLiteral("R58M%1").arg(index);
        text += serial.leftJustified(22) + QStringLiteral(" device usb:1-%1 product:o1sxxx model:SM_G991B device:o1s "
                                                          "transport_id:%1\n").arg(index);
    }
    return text + QLatin1Char('\n');
}

// The serial number and model come after the filler lines, so a parser has to get through all of
// them first: an argument of 900 gives 902 lines.
QString getpropOutput(int properties)
{
    QString text;
    for (int index = 0; index < properties; ++index)
        text += QStringLiteral("[ro.vendor.property.%1]: [value number %1]\n").arg(index);
    return text + QStringLiteral("[ro.serialno]: [R58M123]\n[ro.product.model]: [SM-G991B]\n");
}

void parseTransportList(benchmark::State &state)
{
    const QString text = listing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ADBManager::parseDevices(text));
}
BENCHMARK(parseTransportList)->Arg(1)->Arg(4)->Arg(16);

void pollParsePath(benchmark::State &state)
{
    const QString text = listing(int(state.range(0)));
    // Built from the same text as each timed pass, so the two lists match and the comparison
    // cannot stop early at a differing row. This is the poll in which nothing changed.
    const QList<AdbDevice> previous = DeviceManager::sortedForDisplay(ADBManager::parseDevices(text));
    for (auto _ : state) {
        const QList<AdbDevice> sorted = DeviceManager::sortedForDisplay(ADBManager::parseDevices(text));
        benchmark::DoNotOptimize(sorted == previous);
    }
}
BENCHMARK(pollParsePath)->Arg(1)->Arg(4)->Arg(16);

void readProfile(benchmark::State &state)
{
    const QString text = getpropOutput(int(state.range(0)));
    // parseGetprop is inside the loop, so the figure covers splitting the text as well as building
    // the profile.
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceProfile::fromProperties(parseGetprop(text), QStringLiteral("R58M123")));
}
BENCHMARK(readProfile)->Arg(900);

} // namespace
