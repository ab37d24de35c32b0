/*
 * Checks the text rules behind wireless pairing without a phone: how adb's output becomes a
 * success or an error, how service listings, endpoints and versions are parsed, how the QR image
 * is built and how network interfaces are grouped. Most tests run a table of inputs through one
 * function, and the label or input text is attached to a failure to tell the rows apart. Endpoint
 * storage works on a temporary file; only the loopback test reads the real machine. The expected
 * strings are what the user sees, so a reworded message must be changed here too.
 */
#include "adb/ADBManager.h"
#include "pairing/AdbPairingSupport.h"
#include "pairing/AvahiServiceSearch.h"
#include "pairing/HostPortText.h"
#include "pairing/LastWirelessEndpoint.h"
#include "pairing/MdnsService.h"
#include "pairing/NetworkInterfaces.h"
#include "pairing/QrCode.h"
#include "platform/UserDefaults.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <QtEndian>

#include "../adb/Printers.h"

#include <gtest/gtest.h>

#include <qrencode.h>

#include <memory>

namespace {

// Ends each connect failure below that has words from adb to quote. The silent failure has a text
// of its own without it.
const QString advice = QStringLiteral(". 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.");

struct ConnectCase
{
    const char *label;
    ProcessResult result;
    std::optional<QString> success;  // else the failure text
    QString failure;
};

TEST(ConnectOutcomeTest, PrintedWordsAndExitCodeDecide)
{
    // Words are judged before the exit code: "failed to connect" is a failure even with exit code
    // 0, in any letter case. With no such phrase a non-zero code still means failure, and code 0
    // means success even if nothing was printed. Standard error is used when standard output is
    // empty, and the text is trimmed before it is shown.
    const ConnectCase cases[] = {
        {"connected", {0, QStringLiteral("connected to 192.168.0.5:5555\n"), {}},
         QStringLiteral("connected to 192.168.0.5:5555"), {}},
        {"nothing printed", {0, {}, {}}, QStringLiteral("연결됨"), {}},
        {"stderr only", {0, {}, QStringLiteral("\n  already connected to h.lan:5555  \n")},
         QStringLiteral("already connected to h.lan:5555"), {}},
        {"refused, exit 0", {0, QStringLiteral("failed to connect to '10.0.0.9:5555': Connection refused\n"), {}}, {},
         QStringLiteral("연결 실패: failed to connect to '10.0.0.9:5555': Connection refused") + advice},
        {"mixed case phrase", {0, QStringLiteral("Unable To Connect to x\n"), {}}, {},
         QStringLiteral("연결 실패: Unable To Connect to x") + advice},
        {"unpaired phone", {1, QStringLiteral("failed to authenticate to 192.168.0.5:41000\n"), {}}, {},
         QStringLiteral("연결 실패: failed to authenticate to 192.168.0.5:41000") + advice},
        {"error line", {0, {}, QStringLiteral("adb: error: bad address\n")}, {},
         QStringLiteral("연결 실패: adb: error: bad address") + advice},
        {"non-zero exit, odd words", {1, QStringLiteral("something odd\n"), {}}, {},
         QStringLiteral("연결 실패: something odd") + advice},
        {"non-zero exit, silent", {255, {}, {}}, {}, QStringLiteral("adb 오류(코드 255): 알 수 없는 오류")},
    };
    for (const ConnectCase &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const auto outcome = ADBManager::connectOutcome(testCase.result);
        // Tests whether a success text is set, not whether it is empty; the failure field is only
        // read when it is not.
        if (testCase.success) {
            ASSERT_TRUE(outcome.has_value());
            EXPECT_EQ(*outcome, *testCase.success);
        } else {
            ASSERT_FALSE(outcome.has_value());
            EXPECT_EQ(outcome.error().description(), testCase.failure);
        }
    }
}

TEST(PairOutcomeTest, SuccessPhraseAndFirstLineDecide)
{
    const QString wrongCode = QStringLiteral("페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.");
    // Here the phrase decides and the exit code does not: "SUCCESSFULLY PAIRED" on standard error
    // wins over exit code 1. The text shown is the first line that isn't blank, so that row yields
    // "note". A wrong code is recognised by "wrong" or "incorrect" in that first line alone; the
    // same word further down leaves the general failure with the line quoted.
    const struct
    {
        const char *label;
        ProcessResult result;
        bool paired;
        QString text;
    } cases[] = {
        {"success in a longer line", {0, QStringLiteral("Successfully paired to 1.2.3.4:5 [guid=adb-X]\n"), {}}, true,
         QStringLiteral("Successfully paired to 1.2.3.4:5 [guid=adb-X]")},
        {"any letter case, later line", {1, QStringLiteral("\n  note\n"), QStringLiteral("SUCCESSFULLY PAIRED\n")}, true,
         QStringLiteral("note")},
        {"wrong in first line", {0, QStringLiteral("Failed: Wrong password or connection was dropped.\n"), {}}, false,
         wrongCode},
        {"incorrect", {0, {}, QStringLiteral("code INCORRECT\n")}, false, wrongCode},
        {"wrong only later", {1, QStringLiteral("Failed: Unable to start pairing client.\nwrong\n"), {}}, false,
         QStringLiteral("페어링 실패: Failed: Unable to start pairing client.")},
        {"old adb", {1, {}, QStringLiteral("adb: unknown command pair\n")}, false,
         QStringLiteral("페어링 실패: adb: unknown command pair")},
        {"empty", {1, {}, {}}, false, QStringLiteral("페어링에 실패했습니다.")},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const auto outcome = ADBManager::pairOutcome(testCase.result);
        ASSERT_EQ(outcome.has_value(), testCase.paired);
        EXPECT_EQ(testCase.paired ? *outcome : outcome.error().description(), testCase.text);
    }
}

TEST(MdnsServicesParseTest, ReadsAdbListing)
{
    // Fields may be parted by tabs or spaces, and anything after the third is ignored. The address
    // splits at its last colon, so fe80::1:2:5555 gives host fe80::1:2 and port 5555, and a
    // leading plus in the port is accepted. The heading, the blank line and rows with a missing
    // address, colon or numeric port are dropped without spoiling the others.
    const QString listing = QStringLiteral(
        "List of discovered mdns services\n"
        "adb-R58M-x\t_adb-tls-connect._tcp.\t192.168.0.5:41000\n"
        "  Quorvanta-ABCDEFGH   _adb-tls-pairing._tcp   192.168.0.5:37123   extra\n"
        "v6\t_adb-tls-connect._tcp\tfe80::1:2:5555\n"
        "signed\t_t\th:+7\n"
        "short\t_adb-tls-connect._tcp\n"
        "nocolon\t_t\t192.168.0.5\n"
        "letters\t_t\th:12a\n"
        "empty\t_t\th:\n"
        "\n");
    // The type is kept as printed, so the trailing dot in the first row stays.
    const QList<MdnsService> expected = {
        {QStringLiteral("adb-R58M-x"), QStringLiteral("_adb-tls-connect._tcp."), QStringLiteral("192.168.0.5"), 41000},
        {QStringLiteral("Quorvanta-ABCDEFGH"), QStringLiteral("_adb-tls-pairing._tcp"), QStringLiteral("192.168.0.5"),
         37123},
        {QStringLiteral("v6"), QStringLiteral("_adb-tls-connect._tcp"), QStringLiteral("fe80::1:2"), 5555},
        {QStringLiteral("signed"), QStringLiteral("_t"), QStringLiteral("h"), 7},
    };
    EXPECT_EQ(parseMdnsServices(listing), expected);
}

TEST(MdnsServicesParseTest, IdLeavesTheTypeOutAndFirstEntryWins)
{
    // The two sources differ only in the dot after the type. That makes them unequal, yet both
    // have the id p|h.lan:5, so uniqueById() treats them as one service and keeps the one listed
    // first. Port 6 gives another id and stays.
    const MdnsService fromAdb{QStringLiteral("p"), QStringLiteral("_adb-tls-connect._tcp."), QStringLiteral("h.lan"), 5};
    const MdnsService fromBrowser{QStringLiteral("p"), QStringLiteral("_adb-tls-connect._tcp"), QStringLiteral("h.lan"),
                                  5};
    const MdnsService otherPort{QStringLiteral("p"), QStringLiteral("_adb-tls-connect._tcp"), QStringLiteral("h.lan"), 6};
    EXPECT_EQ(fromAdb.id(), QStringLiteral("p|h.lan:5"));
    EXPECT_NE(fromAdb, fromBrowser);
    EXPECT_EQ(uniqueById({fromAdb, fromBrowser, otherPort}), (QList<MdnsService>{fromAdb, otherPort}));
}

TEST(MdnsServicesParseTest, BrowserHostTextDropsTheZone)
{
    // Everything from the percent sign on names a local interface and is cut off; an address
    // without one passes unchanged.
    EXPECT_EQ(AvahiServiceSearch::hostText(QStringLiteral("fe80::1%wlp2s0")), QStringLiteral("fe80::1"));
    EXPECT_EQ(AvahiServiceSearch::hostText(QStringLiteral("192.168.0.5")), QStringLiteral("192.168.0.5"));
}

TEST(LastWirelessEndpointTest, KeepsDottedEndpointsAndReadsStrictPorts)
{
    // Declared before the defaults, so the folder is removed only after the object that uses a
    // file in it is gone.
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    EXPECT_EQ(loadLastWirelessEndpoint(defaults), std::nullopt);

    saveLastWirelessEndpoint(QStringLiteral("192.168.0.5:41000"), defaults);
    EXPECT_EQ(loadLastWirelessEndpoint(defaults), (HostPort{QStringLiteral("192.168.0.5"), 41000}));
    // Saving needs both a dot and a port. The first two have no dot and the third has no port, so
    // each call is ignored and the endpoint saved earlier must survive.
    for (const char *undotted : {"phone:5555", "fe80::1:5555", "192.168.0.6"}) {
        saveLastWirelessEndpoint(QString::fromLatin1(undotted), defaults);
        EXPECT_EQ(defaults.stringValue(QStringLiteral("lastWirelessEndpoint")), QStringLiteral("192.168.0.5:41000"))
            << undotted;
    }

    // These values are stored directly, past the check made on saving, to test reading alone. The
    // split is at the last colon, so a:b.c:7 has the host a:b.c. An empty host is accepted here,
    // unlike in parseHostPort(), but a port with a space or no digits makes the whole value
    // unreadable.
    const struct
    {
        const char *stored;
        std::optional<HostPort> read;
    } readings[] = {
        {"h.lan:+5555", HostPort{QStringLiteral("h.lan"), 5555}},
        {"a:b.c:7", HostPort{QStringLiteral("a:b.c"), 7}},
        {":5", HostPort{QString(), 5}},
        {"h.lan: 5", std::nullopt},
        {"h.lan:", std::nullopt},
        {"h.lan", std::nullopt},
    };
    for (const auto &reading : readings) {
        defaults.set(QStringLiteral("lastWirelessEndpoint"), QString::fromLatin1(reading.stored));
        EXPECT_EQ(loadLastWirelessEndpoint(defaults), reading.read) << reading.stored;
    }
}

TEST(QrCodeTest, PayloadAndModulesMatchTheEncoder)
{
    const QString payload = qrPayload(QStringLiteral("Quorvanta-ABCDEFGH"), QStringLiteral("2345678923"));
    EXPECT_EQ(payload, QStringLiteral("WIFI:T:ADB;S:Quorvanta-ABCDEFGH;P:2345678923;;"));

    const QImage image = makeQRImage(payload, 12);
    const QByteArray bytes = payload.toUtf8();
    // Encodes the same bytes independently for comparison. Version 0 lets the library choose the
    // smallest size that fits, and the error correction level must match the one used by
    // makeQRImage() or the modules would differ. The library allocates the result, so it is
    // released with QRcode_free.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    ASSERT_TRUE(code);
    // Width of the white margin in modules, on each side. A code 33 modules wide therefore gives
    // an image of (33 + 8) * 12 = 492 pixels.
    const int quiet = 4;
    ASSERT_EQ(image.width(), (code->width + 2 * quiet) * 12);
    ASSERT_EQ(image.height(), image.width());
    // Every module is a solid 12 by 12 block of its colour, and the quiet zone is white.
    for (int y = -quiet; y < code->width + quiet; ++y) {
        for (int x = -quiet; x < code->width + quiet; ++x) {
            // Coordinates run into the margin on purpose, so this test has to come first: it keeps
            // the next line from reading outside the module array.
            const bool inside = x >= 0 && y >= 0 && x < code->width && y < code->width;
            // One byte per module, row by row; only the lowest bit tells black from white, the
            // others hold further details.
            const bool dark = inside && (code->data[y * code->width + x] & 1);
            // Two opposite corners stand for the whole block. Module 0,0 starts after four margin
            // modules, so pixels 48,48 and 59,59 are read.
            for (const QPoint corner : {QPoint(0, 0), QPoint(11, 11)}) {
                const QPoint pixel((x + quiet) * 12 + corner.x(), (y + quiet) * 12 + corner.y());
                ASSERT_EQ(qGray(image.pixel(pixel)), dark ? 0 : 255) << x << "," << y;
            }
        }
    }
}

TEST(AdbPairingSupportTest, ReadsTheToolVersion)
{
    // The number comes from the line that starts with "Version", here 29, and not from the 1.0.41
    // in the heading. Output with the heading alone has no answer, rather than 1.
    EXPECT_EQ(AdbPairingSupport::toolMajorVersion(
                  QStringLiteral("Android Debug Bridge version 1.0.41\nVersion 29.0.6-debian\nInstalled as /x\n")),
              29);
    EXPECT_EQ(AdbPairingSupport::toolMajorVersion(QStringLiteral("Android Debug Bridge version 1.0.41\nVersion 35.0.2-12147458\n")),
              35);
    EXPECT_EQ(AdbPairingSupport::toolMajorVersion(QStringLiteral("Android Debug Bridge version 1.0.41\n")), std::nullopt);
}

TEST(HostPortTextTest, SplitsAtTheLastColonWithAStrictPort)
{
    const struct
    {
        const char *text;
        std::optional<qint64> defaultPort;
        std::optional<HostPort> parsed;
    } cases[] = {
        {"192.168.0.5:42135", std::nullopt, HostPort{QStringLiteral("192.168.0.5"), 42135}},
        {" \t192.168.0.5:42135\t ", std::nullopt, HostPort{QStringLiteral("192.168.0.5"), 42135}},
        {"192.168.0.5", std::nullopt, std::nullopt},
        {"192.168.0.5", 5555, HostPort{QStringLiteral("192.168.0.5"), 5555}},
        {"fe80::1:5555", std::nullopt, HostPort{QStringLiteral("fe80::1"), 5555}},
        {"h:+7", std::nullopt, HostPort{QStringLiteral("h"), 7}},
        {":42135", 5555, std::nullopt},
        {"192.168.0.5:", 5555, std::nullopt},
        {"192.168.0.5:42a", 5555, std::nullopt},
        {"192.168.0.5: 42", 5555, std::nullopt},
        {"   ", 5555, std::nullopt},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(parseHostPort(QString::fromLatin1(testCase.text), testCase.defaultPort), testCase.parsed)
            << testCase.text;
}

// Builds an entry with address and mask in network byte order, the form the other tests read back
// with qFromBigEndian.
NetworkInterfaces::Iface iface(const char *name, const char *address, int prefix)
{
    const quint32 host = QHostAddress(QString::fromLatin1(address)).toIPv4Address();
    // A prefix of 24 shifts by 8 and gives 255.255.255.0. Prefix 0 is handled apart because
    // shifting a 32-bit value by 32 is undefined in C++.
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return {QString::fromLatin1(name), qToBigEndian(host), qToBigEndian(mask), QString::fromLatin1(address)};
}

TEST(NetworkInterfacesTest, GroupsInterfacesThatShareASubnet)
{
    using NetworkInterfaces::Iface;
    const Iface wired = iface("enp3s0", "192.168.0.10", 24);
    const Iface wifi = iface("wlp2s0", "192.168.0.11", 24);
    const Iface wifiWide = iface("wlp2s0", "192.168.0.11", 16);
    const Iface wifiSecond = iface("wlp2s0", "192.168.0.12", 24);
    const Iface other = iface("wwan0", "10.1.2.3", 8);
    const struct
    {
        const char *label;
        QList<Iface> interfaces;
        QList<QList<Iface>> groups;
    } cases[] = {
        {"ethernet and wi-fi in one /24", {wired, other, wifi}, {{wired, wifi}}},
        {"same network, different masks", {wired, wifiWide}, {}},
        {"one interface, two addresses", {wifi, wifiSecond}, {{wifi, wifiSecond}}},
        {"no shared subnet", {wifi, other}, {}},
        {"nothing", {}, {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(NetworkInterfaces::sharedSubnetGroups(testCase.interfaces), testCase.groups);
    }
}

TEST(NetworkInterfacesTest, ListsNoLoopback)
{
    // Runs over the interfaces of the machine the test is on, so an empty list passes. After
    // conversion the top byte is the first number of the address, and 127 there means loopback.
    for (const NetworkInterfaces::Iface &entry : NetworkInterfaces::all())
        EXPECT_NE(qFromBigEndian(entry.ipv4) >> 24, 127u) << entry.name.toStdString();
}

TEST(NetworkInterfacesTest, WiredDeviceIsWhatNetworkManagerCallsEthernet)
{
    // Each line holds device, type and connection, separated by colons. The device enp3s0 has no
    // connection but still counts as wired by its type.
    const QString status = QStringLiteral("wlp2s0:wifi:Home\n"
                                          "enx00e04c:ethernet:Wired connection 1\n"
                                          "enp3s0:ethernet:--\n"
                                          "lo:loopback:lo\n");
    // The order of the colliding list decides, not that of the status text: enp3s0 wins in the
    // last row although enx00e04c comes earlier in the status. A device missing from the status is
    // never picked, even if its name looks wired.
    const struct
    {
        const char *label;
        QStringList colliding;
        QString picked;
    } cases[] = {
        {"wi-fi listed first", {QStringLiteral("wlp2s0"), QStringLiteral("enx00e04c")}, QStringLiteral("enx00e04c")},
        {"only wi-fi", {QStringLiteral("wlp2s0"), QStringLiteral("wlp2s0")}, QString()},
        {"unknown to NetworkManager", {QStringLiteral("eth9")}, QString()},
        {"first wired of two", {QStringLiteral("enp3s0"), QStringLiteral("enx00e04c")}, QStringLiteral("enp3s0")},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(NetworkInterfaces::firstWiredDevice(testCase.colliding, status), testCase.picked);
    }
}

} // namespace
