/*
 * Reduces the device manager's state to a text, a symbol and a colour token. The manager's signals
 * all lead to refresh, which recomputes the whole Description through the static describe and
 * readyPhoneNames and compares it with the stored one. As a result, changed fires only when one of
 * the three values differs, however often the manager signals. A null manager reads the same as
 * the Idle phase.
 */
#include "ui/ConnectionStatus.h"

#include <QCoreApplication>

// Starts from the same summary refresh gives without a manager, so the properties have content
// before one is set.
ConnectionStatus::ConnectionStatus(QObject *parent)
    : QObject(parent)
    , m_description(describe(Phase::Idle, {}))
{
}

// The names count only in Loaded: untranslated, the single name "Work" gives "Work 연결됨", while two
// names give the number instead, "휴대폰 2대 연결됨".
ConnectionStatus::Description ConnectionStatus::describe(Phase phase, const QStringList &readyPhoneNames)
{
    switch (phase) {
    case Phase::Idle:
    case Phase::Loading:
        return {QCoreApplication::translate("StatusChip", "휴대폰 찾는 중…"),
                QStringLiteral("ellipsis.circle.fill"), QStringLiteral("textTertiary")};
    case Phase::Failed:
        return {QCoreApplication::translate("StatusChip", "연결 오류"),
                QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("danger")};
    case Phase::Loaded:
        break;
    }
    if (readyPhoneNames.isEmpty()) {
        return {QCoreApplication::translate("StatusChip", "연결된 기기 없음"), QStringLiteral("circle.fill"),
                QStringLiteral("textTertiary")};
    }
    // The translated format is looked up first, then filled, so a translation may move the name.
    const QString text = readyPhoneNames.size() == 1
                             ? QCoreApplication::translate("StatusChip", "%1 연결됨").arg(readyPhoneNames.first())
                             : QCoreApplication::translate("StatusChip", "휴대폰 %n대 연결됨", nullptr,
                                                               static_cast<int>(readyPhoneNames.size()));
    return {text, QStringLiteral("checkmark.circle.fill"), QStringLiteral("success")};
}

QStringList ConnectionStatus::readyPhoneNames(const QList<PhysicalDevice> &phones)
{
    QStringList names;
    for (const PhysicalDevice &phone : phones) {
        if (phone.isReady())
            names.append(phone.shownName());
    }
    return names;
}

void ConnectionStatus::setDeviceManager(QObject *deviceManager)
{
    DeviceManager *manager = qobject_cast<DeviceManager *>(deviceManager);
    if (m_deviceManager == manager)
        return;
    // Drops every connection from the old manager to this object, so its later signals cannot
    // cause a refresh.
    if (m_deviceManager)
        m_deviceManager->disconnect(this);
    m_deviceManager = manager;
    if (manager) {
        connect(manager, &DeviceManager::phaseChanged, this, &ConnectionStatus::refresh);
        connect(manager, &DeviceManager::devicesChanged, this, &ConnectionStatus::refresh);
        connect(manager, &DeviceManager::profilesChanged, this, &ConnectionStatus::refresh);
    }
    // Handlers of this signal still read the previous text, because refresh runs after it.
    emit deviceManagerChanged();
    refresh();
}

void ConnectionStatus::refresh()
{
    const Description description = m_deviceManager
                                        ? describe(m_deviceManager->phase(),
                                                   readyPhoneNames(m_deviceManager->physicalDevices()))
                                        : describe(Phase::Idle, {});
    if (description == m_description)
        return;
    m_description = description;
    emit changed();
}
