#include "SimulatedPhone.h"
#include "support/WaylandDesktop.h"
#include "support/WaylandTestWindow.h"

#include "clipboard/ClipboardExchange.h"
#include "clipboard/Pasteboard.h"
#include "engine/ScrcpyEngine.h"
#include "platform/UserDefaults.h"
#include "scrcpy/ClipboardLink.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString serial = QString::fromLatin1(SimulatedPhone::serial);
// Bounds only a loaded machine, where each simulated adb run takes seconds.
constexpr int waitMs = 30000;

QString hexOf(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

// The app mirroring the phone on a Wayland desktop with X11 programs beside it: the mirroring
// session and the clipboard sync's control-only session both report each phone copy, as a real
// phone's server sessions do.
class MirroringClipboardOnWaylandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        ASSERT_TRUE(window.showWithFocus());
        UserDefaults::standard().set(QStringLiteral("audioForwarding"), false);
        phone.configureServer({{"width", 320}, {"height", 240}, {"fps", 10}, {"frames", 10}, {"loop", true}});
        ASSERT_TRUE(window.userClicks());
        ASSERT_TRUE(QCoro::waitFor(pasteboard.setPlainText(QStringLiteral("before the session"))));
        exchange.restart(serial);

        auto made = ClipboardLink::create(serial, [this](const QString &text) {
            QMetaObject::invokeMethod(&exchange, [this, text] { exchange.takePhoneText(text); }, Qt::QueuedConnection);
        });
        ASSERT_TRUE(made.has_value());
        link = std::move(*made);
        link->setConnectionTimeout(10s);
        link->start();
        engine.start(serial, 320, 2000000, 10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return runningSessions().size() == 2; }, waitMs)) << runningSessions().size();
    }

    void TearDown() override
    {
        engine.stop();
        if (link)
            QCoro::waitFor(link->stop());
        UserDefaults::standard().remove(QStringLiteral("audioForwarding"));
    }

    QString sessionsFolder()
    {
        return phone.simulator().stateDir() + QStringLiteral("/phones/") + serial + QStringLiteral("/scrcpy/");
    }

    // Server sessions that have started and not ended.
    QStringList runningSessions()
    {
        QStringList ids = QDir(sessionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ids.removeIf([&](const QString &id) {
            return !QFileInfo::exists(sessionsFolder() + id + QStringLiteral("/options.json"))
                   || QFileInfo::exists(sessionsFolder() + id + QStringLiteral("/exit"));
        });
        return ids;
    }

    // The set-clipboard messages every session got, as hex.
    QStringList textsSentToThePhone()
    {
        QStringList sent;
        for (const QString &id : QDir(sessionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString &message : phone.controlMessages(id)) {
                if (message.startsWith(QLatin1String("09")))
                    sent << message.mid(2 + 16 + 2 + 8);
            }
        }
        return sent;
    }

    // What the app, an X11 program and a Wayland program read; empty when all read the text.
    QString disagreeingReaders(const QString &text)
    {
        if (!QTest::qWaitFor([&] { return pasteboard.plainText() == text; }, waitMs))
            return QStringLiteral("the app reads ") + pasteboard.plainText().value_or(QString());
        QString x11;
        if (WaylandDesktop::x11ProgramsShareTheClipboardUnfocused()
            && !QTest::qWaitFor([&] { return (x11 = WaylandDesktop::x11ProgramPastes()) == text; }, waitMs))
            return QStringLiteral("an X11 program reads ") + x11;
        const QString wayland = window.otherProgramPastes();
        return wayland == text ? QString() : QStringLiteral("a Wayland program reads ") + wayland;
    }

    WaylandTestWindow window;
    SimulatedPhone phone;
    Pasteboard &pasteboard = Pasteboard::general();
    ScrcpyEngine engine{pasteboard};
    ClipboardExchange exchange{pasteboard};
    std::unique_ptr<ClipboardLink> link;
};

// The user clicks into the app before each phone copy, as one does to look at it. Every few
// copies another program copies on the desktop, a Wayland one or an X11 one in turn (where the
// compositor shares the clipboard with X11 programs without an X11 window in focus).
TEST_F(MirroringClipboardOnWaylandTest, EveryPhoneCopyLandsAndEveryDesktopCopyReachesThePhoneOnce)
{
    QStringList desktopCopies;
    QStringList phoneCopies;
    // More for a run by hand: MIRRORING_PHONE_COPIES=200.
    const int copies = qEnvironmentVariableIntValue("MIRRORING_PHONE_COPIES") > 0 ? qEnvironmentVariableIntValue("MIRRORING_PHONE_COPIES") : 50;
    for (int copy = 1; copy <= copies; ++copy) {
        const QString fromPhone = QStringLiteral("폰 복사 %1").arg(copy);
        phoneCopies << fromPhone;
        ASSERT_TRUE(window.userClicks()) << copy;
        phone.simulator().phoneCopies(serial, fromPhone);
        const QString disagreeing = disagreeingReaders(fromPhone);
        ASSERT_TRUE(disagreeing.isEmpty()) << "copy " << copy << ": " << disagreeing.toStdString();

        if (copy % 5 != 0)
            continue;
        const QString onDesktop = QStringLiteral("desktop copy %1").arg(copy);
        desktopCopies << onDesktop;
        if (copy % 10 == 0 && WaylandDesktop::x11ProgramsShareTheClipboardUnfocused())
            ASSERT_TRUE(WaylandDesktop::x11ProgramCopies(onDesktop));
        else
            ASSERT_TRUE(window.otherProgramCopies(onDesktop));
        ASSERT_TRUE(QTest::qWaitFor([&] { return textsSentToThePhone().contains(hexOf(onDesktop)); }, waitMs)) << copy;
    }

    QTest::qWait(1500);
    const QStringList sent = textsSentToThePhone();
    for (const QString &text : desktopCopies)
        EXPECT_EQ(sent.count(hexOf(text)), 1) << text.toStdString();
    for (const QString &text : phoneCopies)
        EXPECT_FALSE(sent.contains(hexOf(text))) << text.toStdString() << " went back to the phone";
    EXPECT_EQ(sent.size(), desktopCopies.size());
}

} // namespace
