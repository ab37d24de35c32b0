#include "ui/ConnectionStatus.h"

#include <QCoreApplication>

ConnectionStatus::ConnectionStatus(QObject *parent)
    : QObject(parent)
    , m_description(describe(Phase::idle, {}))
{
}

ConnectionStatus::Description ConnectionStatus::describe(Phase phase, const QStringList &readyPhoneNames)
{
    switch (phase) {
    case Phase::idle:
    case Phase::loading:
        return {QCoreApplication::translate("StatusChip", "휴대폰 찾는 중…"), QStringLiteral("ellipsis.circle.fill"),
                QStringLiteral("textTertiary")};
    case Phase::failed:
        return {QCoreApplication::translate("StatusChip", "연결 오류"), QStringLiteral("exclamationmark.triangle.fill"),
                QStringLiteral("danger")};
    case Phase::loaded:
        break;
    }
    if (readyPhoneNames.isEmpty()) {
        return {QCoreApplication::translate("StatusChip", "연결된 기기 없음"), QStringLiteral("circle.fill"),
                QStringLiteral("textQuaternary")};
    }
    // The translated format is looked up first, then filled, so a translation may move the name.
    const QString text = readyPhoneNames.size() == 1
                             ? QCoreApplication::translate("StatusChip", "%1 연결됨").arg(readyPhoneNames.first())
                             : QCoreApplication::translate("StatusChip", "휴대폰 %1대 연결됨")
                                   .arg(readyPhoneNames.size());
    return {text, QStringLiteral("checkmark.circle.fill"), QStringLiteral("success")};
}

void ConnectionStatus::setDeviceManager(QObject *deviceManager)
{
    if (m_deviceManager == deviceManager)
        return;
    m_deviceManager = deviceManager;
    emit deviceManagerChanged();
    refresh();
}

void ConnectionStatus::refresh()
{
    const Description description = describe(Phase::idle, {});
    if (description == m_description)
        return;
    m_description = description;
    emit changed();
}
