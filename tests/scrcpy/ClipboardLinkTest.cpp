#include "SimulatedPhone.h"

#include "scrcpy/ClipboardLink.h"

#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct Link {
    std::unique_ptr<ClipboardLink> link;
    QStringList texts;

    explicit Link(std::chrono::milliseconds timeout = 12s)
    {
        auto created = ClipboardLink::create(QString::fromLatin1(SimulatedPhone::serial),
                                             [this](const QString &text) { texts << text; });
        if (!created)
            return;
        link = std::move(*created);
        link->setConnectionTimeout(timeout);
    }
};

// Messages the phone sends right after connecting.
QJsonObject deviceMessages(const QStringList &hexMessages, int extraConnections = 0)
{
    return {{"device_messages", QJsonArray::fromStringList(hexMessages)}, {"extra_connections", extraConnections}};
}

} // namespace

TEST(ClipboardLink, DeliversPhoneClipboardTextsAndSkipsOtherMessages)
{
    SimulatedPhone phone;
    phone.configureServer(deviceMessages({"00000000026869", "0000000000", "010000000000000001", "020001000102",
                                          "0000000003eab080", "0000000002ff41"},
                                         1));
    Link link;
    link.link->start();
    ASSERT_TRUE(waitUntil([&] { return link.texts.size() == 3; }));
    EXPECT_EQ(link.texts, QStringList({"hi", "가", QString(QChar(0xFFFD)) + "A"}));

    const QStringList launch = phone.commandLinesContaining(QStringLiteral("app_process"));
    ASSERT_EQ(launch.size(), 1);
    EXPECT_EQ(launch.first(),
              QStringLiteral("-s R58M shell CLASSPATH=/data/local/tmp/scrcpy-server.jar app_process / "
                             "com.genymobile.scrcpy.Server 4.0 scid=%1 log_level=error video=false audio=false "
                             "control=true tunnel_forward=false send_device_meta=true send_dummy_byte=false "
                             "cleanup=true clipboard_autosync=true power_on=false")
                  .arg(link.link->sessionId()));
    QCoro::waitFor(link.link->stop());
    QCoro::waitFor(link.link->stop());
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("--remove")).size(), 1);
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
}

TEST(ClipboardLink, AnUnknownMessageTypeEndsTheReader)
{
    SimulatedPhone phone;
    phone.configureServer(deviceMessages({"00000000017a", "03", "00000000026869"}));
    Link link;
    link.link->start();
    ASSERT_TRUE(waitUntil([&] { return !link.texts.isEmpty(); }));
    QTest::qWait(300);
    EXPECT_EQ(link.texts, QStringList{"z"});
    QCoro::waitFor(link.link->stop());
}

TEST(ClipboardLink, APhoneThatNeverConnectsIsReleasedAfterTheTimeout)
{
    SimulatedPhone phone;
    phone.configureServer({{"connect", false}});
    Link link(600ms);
    QCoro::waitFor(link.link->start());
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("--remove")).size(), 1);
    EXPECT_TRUE(link.texts.isEmpty());
}

TEST(ClipboardLink, StopDuringStartEndsTheStartAndLeavesNoTunnel)
{
    SimulatedPhone phone;
    phone.configureServer({{"connect_delay", 1.0}});
    Link link;
    bool startEnded = false;
    QCoro::connect(link.link->start(), link.link.get(), [&] { startEnded = true; });
    QTest::qWait(300);
    QCoro::waitFor(link.link->stop());
    EXPECT_TRUE(waitUntil([&] { return startEnded; }, 5000));
    QTest::qWait(1500);
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
    EXPECT_TRUE(link.texts.isEmpty());
}

TEST(ClipboardLink, StopWithoutStartRunsNoAdb)
{
    SimulatedPhone phone;
    Link link;
    QCoro::waitFor(link.link->stop());
    EXPECT_TRUE(phone.commandLines().isEmpty());
}
