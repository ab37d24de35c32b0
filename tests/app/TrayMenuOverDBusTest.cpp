#include "BridgeTestBench.h"
#include "support/DevicePoll.h"

#include "adb/DeviceManager.h"
#include "app/MenuBarMenu.h"
#include "app/TrayIcon.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/Pasteboard.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString serial = QStringLiteral("R58M");

// What a desktop's tray host shows for a dbusmenu label: "_" marks the next character as the
// mnemonic and is not shown, "__" shows one "_".
QString shownByTrayHost(const QString &label)
{
    QString shown;
    for (qsizetype at = 0; at < label.size(); ++at) {
        if (label[at] != QLatin1Char('_'))
            shown += label[at];
        else if (at + 1 < label.size() && label[at + 1] == QLatin1Char('_'))
            shown += label[++at];
    }
    return shown;
}

// The labels of a dbusmenu layout node (id, properties, children) and of all below it, in order.
void collectLabels(const QDBusArgument &node, QStringList &labels)
{
    int id = 0;
    QVariantMap properties;
    node.beginStructure();
    node >> id >> properties;
    if (properties.contains(QStringLiteral("label")))
        labels << properties.value(QStringLiteral("label")).toString();
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    node.endArray();
    node.endStructure();
}

class TrayMenuOverDBusTest : public ::testing::Test, public BridgeTestBench
{
protected:
    // The labels of the menu a tray item exports, read as a tray host reads them: it learns the
    // item's connection from its registration and asks that connection for the menu's layout.
    // The calls are answered by this very thread, so none of them blocks.
    static std::optional<QStringList> menuLabelsOfATrayItem()
    {
        const QStringList names = QDBusConnection::sessionBus().interface()->registeredServiceNames().value();
        for (const QString &name : names) {
            if (!name.startsWith(QLatin1Char(':')) || name == QDBusConnection::sessionBus().baseService())
                continue;
            if (auto labels = menuLabels(name))
                return labels;
        }
        return std::nullopt;
    }

    static std::optional<QStringList> menuLabels(const QString &service)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        call.setArguments({0, -1, QStringList()});
        QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 5000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000))
            return std::nullopt;
        const QDBusMessage reply = pending.reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return std::nullopt;
        QStringList labels;
        collectLabels(reply.arguments().at(1).value<QDBusArgument>(), labels);
        return labels;
    }

    DeviceManager devices{ADBManager::shared()};
    ClipboardHistory history{defaults, Pasteboard::general()};
};

// "&" and "_" of a phone name and of copied texts reach the tray host as the characters they are.
TEST_F(TrayMenuOverDBusTest, PhoneTextReachesATrayHostAsWritten)
{
    simulator.setProperties(serial, {{QStringLiteral("ro.product.model"), QStringLiteral("R&D_phone & co")},
                                     {QStringLiteral("ro.product.manufacturer"), QStringLiteral("A&B")}});
    simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
    pollDevices(devices);
    ASSERT_TRUE(waitUntil([&] { return devices.profiles().contains(serial); }));
    const QStringList copied = {QStringLiteral("snake_case_name"), QStringLiteral("Q&A"), QStringLiteral("__init__ & _x_"),
                                QStringLiteral("ends with &")};
    for (const QString &text : copied)
        history.add(text);

    MenuBarMenu menu(MenuBarMenu::Services{devices, bridge(), history, defaults, ADBManager::shared(), [] {}, [] {},
                                           [] { return QStringList(); }, [] { return false; }, [](bool) { return true; }});
    const TrayIcon tray(menu.menu());
    ASSERT_TRUE(tray.isShown());
    menu.rebuild();
    std::optional<QStringList> labels;
    ASSERT_TRUE(waitUntil([&] { return (labels = menuLabelsOfATrayItem()).has_value(); }, 5000));

    QStringList shown;
    for (const QString &label : *labels)
        shown << shownByTrayHost(label);
    const QString model = QStringLiteral("R&D_phone & co");
    EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [&](const QString &label) { return label.contains(model); }))
        << shown.join(" | ").toStdString();
    for (const QString &text : copied)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("창 열기")));
}

} // namespace
