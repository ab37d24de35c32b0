/*
 * Turns the device manager's state into the page's properties and drives two side effects, the
 * screen preview and the bridge connection. Manager signals land in evaluate, which caches the
 * first ready phone, lists the others, emits changed and, while the page is active, runs the phone
 * task if the connected id differs from m_taskKey. The connected-phone getters read that cache,
 * whereas face and isSearching ask the manager directly. Manager, store and bridge are held as
 * QPointers and can vanish, so they are checked before use.
 */
#include "home/DevicesPage.h"

#include "adb/DeviceManager.h"
#include "home/HomeLabels.h"
#include "ui/PhoneLabels.h"

#include <QCoreApplication>

DevicesPage::DevicesPage(QObject *parent)
    : QObject(parent)
    , m_forceWelcome(QCoreApplication::arguments().contains(QStringLiteral("--welcome")))
{
}

DevicesPage::~DevicesPage()
{
    // The store is not owned here and may outlive the page, so a page destroyed while active has
    // to end the captures it started.
    if (m_active)
        stopPreview();
}

QObject *DevicesPage::deviceManager() const
{
    return m_deviceManager.data();
}

void DevicesPage::setDeviceManager(QObject *deviceManager)
{
    // An object that is not a DeviceManager casts to null and so clears the current manager.
    auto *manager = qobject_cast<DeviceManager *>(deviceManager);
    if (manager == m_deviceManager)
        return;
    if (m_deviceManager)
        m_deviceManager->disconnect(this);
    m_deviceManager = manager;
    if (m_deviceManager) {
        connect(m_deviceManager, &DeviceManager::physicalDevicesChanged, this, &DevicesPage::evaluate);
        connect(m_deviceManager, &DeviceManager::phaseChanged, this, &DevicesPage::evaluate);
    }
    emit deviceManagerChanged();
    // The new manager may already hold phones and need not signal again; with a null manager this
    // clears the connected phone.
    evaluate();
}

void DevicesPage::setScreenStore(DeviceScreenStore *store)
{
    if (store == m_screenStore)
        return;
    m_screenStore = store;
    emit screenStoreChanged();
}

void DevicesPage::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
}

void DevicesPage::setForceWelcome(bool force)
{
    if (force == m_forceWelcome)
        return;
    m_forceWelcome = force;
    emit forceWelcomeChanged();
    emit changed();
}

DevicesPage::Face DevicesPage::face() const
{
    if (m_forceWelcome)
        return Face::Welcome;
    if (!m_deviceManager)
        return Face::Welcome;
    // Checked before the phone list, so a failed phase shows Failure even while phones are still
    // listed.
    if (m_deviceManager->phase() == DeviceManager::Phase::Failed)
        return Face::Failure;
    if (m_deviceManager->physicalDevices().isEmpty())
        return Face::Welcome;
    return Face::Sections;
}

bool DevicesPage::isSearching() const
{
    if (m_forceWelcome || !m_deviceManager)
        return false;
    const DeviceManager::Phase phase = m_deviceManager->phase();
    return phase == DeviceManager::Phase::Idle || phase == DeviceManager::Phase::Loading;
}

QString DevicesPage::failureMessage() const
{
    return m_deviceManager ? m_deviceManager->phaseMessage() : QString();
}

QString DevicesPage::connectedId() const
{
    return m_connected ? m_connected->id : QString();
}

QString DevicesPage::connectedSerial() const
{
    return m_connected ? m_connected->primaryTransport().serial : QString();
}

QString DevicesPage::connectedTitle() const
{
    return m_connected ? m_connected->shownName() : QString();
}

QString DevicesPage::connectedForm() const
{
    return m_connected ? PhoneLabels::formName(*m_connected) : QString();
}

QString DevicesPage::connectionText() const
{
    return m_connected ? HomeLabels::connection(m_connected->connectionKind()).text : QString();
}

QString DevicesPage::connectionSymbol() const
{
    return m_connected ? HomeLabels::connection(m_connected->connectionKind()).symbol : QString();
}

void DevicesPage::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    // Runs even when the id equals m_taskKey: stopPreview leaves that key as it is, so evaluate
    // alone would not restart the preview.
    if (m_active)
        runPhoneTask();
    else
        stopPreview();
}

void DevicesPage::stopPreview()
{
    if (m_screenStore)
        m_screenStore->stop();
}

void DevicesPage::retry()
{
    if (m_deviceManager)
        m_deviceManager->refresh();
}

QVariantMap DevicesPage::batteryChip(const QVariant &level) const
{
    // An undefined or null level becomes nullopt, which gives the dimmed chip.
    const bool known = level.isValid() && !level.isNull() && level.canConvert<qint64>();
    const HomeLabels::BatteryChip chip =
        HomeLabels::battery(known ? std::optional<qint64>(level.toLongLong()) : std::nullopt);
    return {{QStringLiteral("symbol"), chip.symbol},
            {QStringLiteral("text"), chip.text},
            {QStringLiteral("dimmed"), chip.dimmed}};
}

void DevicesPage::evaluate()
{
    const QList<PhysicalDevice> phones = m_deviceManager ? m_deviceManager->physicalDevices() : QList<PhysicalDevice>();
    // Cached before changed is emitted, because the getters notified by that signal read it.
    m_connected = m_deviceManager ? m_deviceManager->firstReadyPhone() : std::nullopt;
    QList<PhysicalDevice> others;
    for (const PhysicalDevice &phone : phones) {
        if (!m_connected || phone.id != m_connected->id)
            others.append(phone);
    }
    m_otherDevices.setDevices(others);
    emit changed();
    // If phone "A" goes away, the id becomes empty and differs from the key "A", so the task runs
    // and stops the preview.
    if (m_active && connectedId() != m_taskKey)
        runPhoneTask();
}

// Keyed on the phone's id alone: while the id stays, the preview keeps the serial it began with.
void DevicesPage::runPhoneTask()
{
    // Stored even when empty, so later evaluations without a phone do not run the task again.
    m_taskKey = connectedId();
    if (!m_connected) {
        stopPreview();
        return;
    }
    const QString serial = connectedSerial();
    if (m_screenStore)
        m_screenStore->start(serial);
    if (m_bridge)
        m_bridge->connect(serial);
}
