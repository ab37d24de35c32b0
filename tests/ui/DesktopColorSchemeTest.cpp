/*
 * Runs DesktopColorScheme against a mock settings portal on the session bus, and once with no mock
 * started. The first test needs the portal's name registered before the object under test is
 * built: the start value comes from Read, later ones from SettingChanged signals that the mock
 * emits on request. All waiting goes through Qt's event loop, which delivers the D-Bus answers.
 */
#include "ui/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// A settings portal on the private session bus, played by python-dbusmock; Read answers the
// scheme given, wrapped in two variants as the real portal does.
class MockPortal
{
public:
    explicit MockPortal(uint scheme)
    {
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {"-m", "dbusmock", "--session", portalService, portalPath, settingsInterface});
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        // start() returns before Python owns the name, and AddMethod sent earlier would find no
        // service. A constructor cannot use ASSERT, so a timeout is recorded and the code runs on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bus->isServiceRegistered(portalService).value(); }, 10000));
        mock().call(QStringLiteral("AddMethod"), settingsInterface, QStringLiteral("Read"), QStringLiteral("ss"),
                    QStringLiteral("v"),
                    QStringLiteral("ret = dbus.UInt32(%1, variant_level=2) if args[0] == 'org.freedesktop.appearance' "
                                   "and args[1] == 'color-scheme' else dbus.UInt32(0, variant_level=2)")
                        .arg(scheme));
    }
    ~MockPortal()
    {
        // Waiting for the exit frees the bus name, which the test without a portal relies on.
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    void announce(const QString &group, const QString &key, uint value)
    {
        // The signal's own arguments travel as one list; the "v" in "ssv" needs the value wrapped
        // in QDBusVariant.
        mock().call(QStringLiteral("EmitSignal"), settingsInterface, QStringLiteral("SettingChanged"),
                    QStringLiteral("ssv"),
                    QVariantList{group, key, QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)))});
    }

private:
    static QDBusInterface mock()
    {
        return QDBusInterface(portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Mock"));
    }

    QProcess m_process;
};

} // namespace

TEST(DesktopColorSchemeTest, FollowsThePortalsColourSchemeAndItsChanges)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    MockPortal portal(1);
    DesktopColorScheme scheme;
    QSignalSpy changed(&scheme, &DesktopColorScheme::darkChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scheme.isDark(); }, 5000)) << "prefer-dark read at start";

    portal.announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 0);
    portal.announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scheme.isDark(); }, 5000)) << "prefer-light announced";
    // One change for scheme 1 (dark) and one for 2 (light); the accent-color signal between them
    // adds none.
    EXPECT_EQ(changed.size(), 2);
}

TEST(DesktopColorSchemeTest, WithoutAPortalTheLightAppearanceStays)
{
    DesktopColorScheme scheme;
    QTest::qWait(300);
    EXPECT_FALSE(scheme.isDark());
}
