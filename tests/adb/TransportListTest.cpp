/*
 * Pins down how the text of adb's device listing becomes AdbDevice values, and how those values
 * compare and hash. A table feeds whole listings to ADBManager::parseDevices and compares the
 * resulting lists by equality, so the last test, on equality itself, supports the first. The state
 * words are checked in both directions between text and enum.
 */
#include "adb/ADBManager.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using State = AdbDevice::ConnectionState;

// The order is model, product, device, transport id, while adb prints product before model. All
// four are optional strings, so a swapped pair would still compile.
AdbDevice transport(const QString &serial, State state, std::optional<QString> model = std::nullopt,
                    std::optional<QString> product = std::nullopt, std::optional<QString> device = std::nullopt,
                    std::optional<QString> transportId = std::nullopt)
{
    return {serial, state, model, product, device, transportId};
}

TEST(TransportListTest, ReadsTheLongListing)
{
    // A line needs a serial and a state separated by spaces, which is why "lonely" and the line
    // with a tab give nothing. Without special treatment, the header would read as serial "List"
    // in state "of", and a notice as serial "*" in state "daemon". In the case with repeated keys,
    // model:a:b first gives "a:b", then model:Pixel_7 replaces it.
    const struct {
        const char *name;
        QString text;
        QList<AdbDevice> expected;
    } cases[] = {
        {"empty output", QString(), {}},
        {"header only", QStringLiteral("List of devices attached\n\n"), {}},
        {"daemon notices and adb errors",
         QStringLiteral("* daemon not running; starting now at tcp:5039\n* daemon started successfully\n"
                        "adb: failed to check server version\nList of devices attached\n"),
         {}},
        {"full usb line, usb field dropped",
         QStringLiteral("R58M123          device usb:1-1 product:o1sxx model:SM_G991B device:o1s transport_id:3\n"),
         {transport(QStringLiteral("R58M123"), State::Device, QStringLiteral("SM_G991B"), QStringLiteral("o1sxx"),
                    QStringLiteral("o1s"), QStringLiteral("3"))}},
        {"serial only is skipped, unauthorized has no fields",
         QStringLiteral("lonely\nABC unauthorized\n"),
         {transport(QStringLiteral("ABC"), State::Unauthorized)}},
        {"unknown state word and words without colon",
         QStringLiteral("ABC no permissions; see [http://developer.android.com/tools/device.html]\n"),
         {transport(QStringLiteral("ABC"), State::Unknown)}},
        {"value keeps later colons, empty sides give no pair, later key wins",
         QStringLiteral("192.168.1.5:5555 device model:a:b :x y: model:Pixel_7 transport_id:7\n"),
         {transport(QStringLiteral("192.168.1.5:5555"), State::Device, QStringLiteral("Pixel_7"), std::nullopt,
                    std::nullopt, QStringLiteral("7"))}},
        {"state words match case-sensitively",
         QStringLiteral("A Device\nB offline\nC host\n"),
         {transport(QStringLiteral("A"), State::Unknown), transport(QStringLiteral("B"), State::Offline),
          transport(QStringLiteral("C"), State::Host)}},
        {"tabs do not separate tokens", QStringLiteral("A\tdevice\n"), {}},
        {"mdns serial",
         QStringLiteral("adb-R58M-abc._adb-tls-connect._tcp device product:x model:y device:z transport_id:4"),
         {transport(QStringLiteral("adb-R58M-abc._adb-tls-connect._tcp"), State::Device, QStringLiteral("y"),
                    QStringLiteral("x"), QStringLiteral("z"), QStringLiteral("4"))}},
    };
    // The entry's name is printed on failure, since the loop gives every case the same source
    // line.
    for (const auto &entry : cases)
        EXPECT_EQ(ADBManager::parseDevices(entry.text), entry.expected) << entry.name;
}

TEST(TransportListTest, StateWordsRoundTrip)
{
    for (const char *word : {"device", "offline", "unauthorized", "bootloader", "recovery", "sideload", "host",
                             "authorizing", "unknown"}) {
        const auto state = AdbDevice::stateFromRawValue(QString::fromLatin1(word));
        // Must stop the test here, as the next line dereferences the optional.
        ASSERT_TRUE(state.has_value()) << word;
        EXPECT_EQ(AdbDevice::rawValue(*state), QString::fromLatin1(word));
    }
    // "no" is the word that "no permissions" starts with. The lookup reports it as absent, and the
    // listing above still expects State::Unknown for such a device, while the literal word
    // "unknown" is a match of its own.
    EXPECT_FALSE(AdbDevice::stateFromRawValue(u"no").has_value());
}

TEST(TransportListTest, EqualityAndHashCoverEveryField)
{
    const AdbDevice base = transport(QStringLiteral("A"), State::Device, QStringLiteral("m"));
    AdbDevice withEmptyProduct = base;
    // An optional holding an empty string differs from one holding nothing: base has no product,
    // this copy has an empty one.
    withEmptyProduct.product = QString();
    EXPECT_NE(base, withEmptyProduct);
    // Equality alone doesn't require this; it checks that the hash also tells an empty product
    // from a missing one.
    EXPECT_NE(qHash(base), qHash(withEmptyProduct));
    EXPECT_EQ(qHash(base), qHash(transport(QStringLiteral("A"), State::Device, QStringLiteral("m"))));
}

} // namespace
