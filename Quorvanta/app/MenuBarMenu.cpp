#include "app/MenuBarMenu.h"

#include "adb/DeviceManager.h"
#include "adb/PhoneDownloadPush.h"
#include "bridge/BridgeManager.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardHistoryTitle.h"
#include "platform/UserDefaults.h"
#include "settings/FileChooser.h"

#include <QPointer>
#include <qpa/qplatformmenu.h>
#include <QTimer>

namespace {
const QString forwardNotificationsKey = QStringLiteral("forwardNotifications");
} // namespace

MenuBarMenu::MenuBarMenu(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_notifEnabled(m_services.defaults.onUnlessTurnedOff(forwardNotificationsKey))
    , m_loginEnabled(m_services.loginItemEnabled())
{
    m_menu.setTitle(QStringLiteral("Quorvanta"));
    m_historyMenu.setTitle(tr("클립보드 기록"));
    connect(&m_services.devices, &DeviceManager::physicalDevicesChanged, this, &MenuBarMenu::scheduleRebuild);
    connect(&m_services.bridge, &BridgeManager::stateChanged, this, &MenuBarMenu::scheduleRebuild);
    connect(&m_services.bridge, &BridgeManager::phoneDndChanged, this, &MenuBarMenu::scheduleRebuild);
    connect(&m_services.history, &ClipboardHistory::entriesChanged, this, &MenuBarMenu::scheduleRebuild);
    rebuild();
}

// Coalesced and deferred: an item's own action may change a model while its signal is delivered.
void MenuBarMenu::scheduleRebuild()
{
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildScheduled = false;
        rebuild();
    });
}

void MenuBarMenu::rebuild()
{
    m_menu.clear();
    const bool bridgeUp = m_services.bridge.isConnected();
    m_menu.addAction(menuText(headerText()))->setEnabled(false);
    m_menu.addSeparator();
    m_menu.addAction(tr("창 열기"), this, [this] { m_services.openMainWindow(); });
    addPhoneActions(bridgeUp);
    m_menu.addSeparator();
    addHistoryMenu();
    addSwitches();
    m_menu.addSeparator();
    m_menu.addAction(tr("Quorvanta 종료"), this, [this] { m_services.quit(); });
}

void MenuBarMenu::addPhoneActions(bool bridgeUp)
{
    BridgeManager &bridge = m_services.bridge;
    const auto add = [&](const QString &text, std::function<void()> action) {
        QAction *item = m_menu.addAction(text, this, std::move(action));
        item->setEnabled(bridgeUp);
        return item;
    };
    add(tr("폰으로 클립보드 보내기"), [&bridge] { bridge.pushClipboardAndSay(); });
    add(tr("파일 폰으로 보내기…"), [this] { sendFiles(); });
    add(tr("내 폰 찾기 (벨 울리기)"), [&bridge] { bridge.ringPhone(); });
    add(tr("벨소리 끄기"), [&bridge] { bridge.stopRinging(); });
    add(tr("휴대폰 핫스팟 열기"), [&bridge] { bridge.openHotspotSettings(); });
    const PhoneDnd dnd = bridge.phoneDnd();
    QAction *dndItem = add(dndFilters(dnd.filter) ? tr("방해 금지 끄기") : tr("휴대폰 방해 금지 켜기"), [&bridge] {
        // The filter as it is at the click, not as it was when the menu was built.
        bridge.setPhoneDnd(dndFilters(bridge.phoneDnd().filter) ? QStringLiteral("all") : QStringLiteral("priority"));
    });
    dndItem->setEnabled(bridgeUp && dnd.access);
}

void MenuBarMenu::addHistoryMenu()
{
    if (m_services.history.entries().isEmpty())
        return;
    rebuildHistoryMenu();
    m_menu.addMenu(&m_historyMenu);
    m_menu.addSeparator();
}

void MenuBarMenu::rebuildHistoryMenu()
{
    m_historyMenu.clear();
    const auto entries = m_services.history.entries().mid(0, historyItems);
    for (const auto &entry : entries) {
        m_historyMenu.addAction(menuText(ClipboardHistoryTitle::forMenu(entry.text)), this, [this, entry] {
            m_services.history.copy(entry);
            m_services.bridge.sendClipboardText(entry.text);
        });
    }
    m_historyMenu.addSeparator();
    m_historyMenu.addAction(tr("기록 지우기"), this, [this] { m_services.history.clear(); });
}

void MenuBarMenu::addSwitches()
{
    QAction *notifications = m_menu.addAction(tr("데스크톱 알림으로 받기"));
    notifications->setCheckable(true);
    notifications->setChecked(m_notifEnabled);
    connect(notifications, &QAction::toggled, this, &MenuBarMenu::toggleNotifications);
    QAction *login = m_menu.addAction(tr("로그인 시 자동 실행"));
    login->setCheckable(true);
    login->setChecked(m_loginEnabled);
    connect(login, &QAction::toggled, this, &MenuBarMenu::toggleLoginItem);
}

void MenuBarMenu::toggleNotifications(bool on)
{
    m_notifEnabled = on;
    m_services.defaults.set(forwardNotificationsKey, on);
}

void MenuBarMenu::toggleLoginItem(bool on)
{
    m_loginEnabled = on;
    if (!m_services.setLoginItem(on))
        m_loginEnabled = m_services.loginItemEnabled();
    // The check mark follows the real state when the change was refused.
    scheduleRebuild();
}

// A phone name or a copied text in a menu entry is shown as written, with no mnemonic made of its
// "&" or "_". In a Qt menu "&" marks a mnemonic and "&&" is one "&". A menu that a tray host reads
// over D-Bus marks it with "_" ("__" is one "_"), and Qt turns the first "&" of the text into that
// mark: a leading "&" takes that place, so the text's own ones stay characters.
QString MenuBarMenu::menuText(const QString &outsideText)
{
    if (!isReadOverDBus())
        return QString(outsideText).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString text = QString(outsideText).replace(QLatin1Char('_'), QStringLiteral("__"));
    return text.contains(QLatin1Char('&')) ? QLatin1Char('&') + text : text;
}

bool MenuBarMenu::isReadOverDBus()
{
    const QPlatformMenu *exported = m_menu.platformMenu();
    return exported && exported->inherits("QDBusPlatformMenu");
}

std::optional<PhysicalDevice> MenuBarMenu::connectedDevice() const
{
    return m_services.devices.firstReadyPhone();
}

QString MenuBarMenu::headerText() const
{
    const auto device = connectedDevice();
    if (!device)
        return tr("연결된 기기 없음");
    const QString link = m_services.bridge.isConnected() ? tr("연결됨") : tr("연결 중…");
    return device->shownName() + QStringLiteral(" · ") + link;
}

bool MenuBarMenu::dndFilters(const QString &filter)
{
    return filter == QStringLiteral("priority") || filter == QStringLiteral("alarms") || filter == QStringLiteral("none");
}

void MenuBarMenu::sendFiles()
{
    const QStringList paths = m_services.chooseFiles();
    if (!paths.isEmpty())
        pushFiles(paths);
}

QCoro::Task<> MenuBarMenu::pushFiles(QStringList paths)
{
    QPointer<MenuBarMenu> self(this);
    for (const QString &path : paths) {
        if (!self)
            co_return;
        const auto serial = m_services.bridge.currentSerial();
        if (!serial)
            continue;
        // A failed push is dropped; the next file follows.
        co_await PhoneDownloadPush::push(m_services.adb, *serial, path);
    }
    if (self)
        emit filesPushed();
}

QStringList MenuBarMenu::chooseFilesToSend()
{
    return FileChooser::chooseFiles(tr("휴대폰으로 보낼 파일을 선택하세요."), tr("보내기"), true,
                                    FileChooser::downloadsFolder());
}
