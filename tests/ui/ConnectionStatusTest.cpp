/*
 * Checks how the connection state is put into words and which phones count as connected. Listed
 * transports are first grouped into physical devices with the help of their profiles, then the
 * names of the ready ones are taken, and phase and names together give text, symbol and colour.
 * The tests cover these steps from the last to the first, ending with the fallbacks for a phone's
 * name.
 */
#include "QtPrinters.h"
#include "ui/ConnectionStatus.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

using Phase = ConnectionStatus::Phase;
using State = AdbDevice::ConnectionState;

// The model is optional: left out, it is nullopt, which differs from the empty string that one
// test below passes on purpose.
AdbDevice transport(const QString &serial, State state, std::optional<QString> model = std::nullopt)
{
    AdbDevice device;
    device.serial = serial;
    device.state = state;
    device.model = std::move(model);
    return device;
}

DeviceProfile profile(const QString &hardwareSerial, const QString &manufacturer, const QString &model,
                      const QString &marketingName)
{
    DeviceProfile result;
    result.hardwareSerial = hardwareSerial;
    result.manufacturer = manufacturer;
    result.model = model;
    result.marketingName = marketingName;
    return result;
}

// Profiles are keyed by transport serial, so one phone reached in two ways needs an entry for each
// of them.
QStringList namesOf(const QList<AdbDevice> &devices, const QHash<QString, DeviceProfile> &profiles)
{
    return ConnectionStatus::readyPhoneNames(PhysicalDevice::group(devices, profiles));
}

} // namespace

TEST(ConnectionStatusTest, PhaseAndReadyPhonesGiveTextSymbolAndColour)
{
    using Description = ConnectionStatus::Description;
    // These two descriptions ignore the names: a phone still known while loading or after a
    // failure must not be shown as connected.
    const Description searching{"휴대폰 찾는 중…", "ellipsis.circle.fill", "textTertiary"};
    const Description failed{"연결 오류", "exclamationmark.triangle.fill", "danger"};
    // Once loaded, one phone is named, while two or more are only counted.
    const QList<std::tuple<Phase, QStringList, Description>> cases{
        {Phase::Idle, {}, searching},
        {Phase::Loading, {"Galaxy S24"}, searching},
        {Phase::Loaded, {}, {"연결된 기기 없음", "circle.fill", "textTertiary"}},
        {Phase::Loaded, {"Galaxy S24"}, {"Galaxy S24 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::Loaded, {"A", "B"}, {"휴대폰 2대 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::Loaded, {"A", "B", "C"}, {"휴대폰 3대 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::Failed, {"Galaxy S24"}, failed},
        {Phase::Failed, {}, failed},
    };
    for (const auto &[phase, names, expected] : cases) {
        const Description actual = ConnectionStatus::describe(phase, names);
        EXPECT_EQ(actual.text, expected.text);
        EXPECT_EQ(actual.symbol, expected.symbol);
        EXPECT_EQ(actual.colorToken, expected.colorToken);
    }
}

// The two serials differ, but both profiles carry the hardware serial R58M, which makes them one
// device. The name is the maker, capitalised, followed by the marketing name.
TEST(ConnectionStatusTest, OnePhoneOverUsbAndWifiCountsOnce)
{
    const DeviceProfile galaxy = profile("R58M", "samsung", "SM-S921N", "Galaxy S24");
    EXPECT_EQ(namesOf({transport("192.168.1.5:5555", State::Device), transport("R58M", State::Device)},
                      {{"192.168.1.5:5555", galaxy}, {"R58M", galaxy}}),
              QStringList({"Samsung Galaxy S24"}));
}

// An unauthorized or offline transport adds no name, even if it reports a model, and does not hide
// another phone that is ready.
TEST(ConnectionStatusTest, OnlyPhonesWithAReadyTransportCount)
{
    EXPECT_EQ(namesOf({transport("X1", State::Unauthorized, "Pixel_8"), transport("X2", State::Offline)}, {}),
              QStringList());
    const DeviceProfile pixel = profile("P8", "Google", "Pixel 8", "Pixel 8");
    EXPECT_EQ(namesOf({transport("P8", State::Device), transport("X1", State::Unauthorized)}, {{"P8", pixel}}),
              QStringList({"Google Pixel 8"}));
}

TEST(ConnectionStatusTest, PhonesWithoutAProfileAreNamedByModelOrSerial)
{
    // Without a profile the listing's model code is the name; the catalogue knows no "QX_1000".
    EXPECT_EQ(namesOf({transport("R58M", State::Device, "QX_1000")}, {}), QStringList({"QX_1000"}));
    // An empty model counts as none, so the serial is used.
    EXPECT_EQ(namesOf({transport("emulator-5554", State::Device, "")}, {}), QStringList({"emulator-5554"}));

    // Built by hand to reach the fallbacks of shownName() one by one: first the transport's model
    // with its underscores turned into spaces, then the serial, and with no transport left the
    // device's id.
    PhysicalDevice nameless;
    nameless.id = "R58M";
    nameless.profile = profile("R58M", "", "", "");
    // A profile without model, marketing name or brand: the listing's model, readable.
    nameless.transports = {transport("R58M", State::Device, "Galaxy_S24_Ultra")};
    EXPECT_EQ(nameless.shownName(), "Galaxy S24 Ultra");
    nameless.transports = {transport("R58M", State::Device)};
    EXPECT_EQ(nameless.shownName(), "R58M");
    nameless.transports.clear();
    EXPECT_EQ(nameless.shownName(), "R58M");
}
