#pragma once

#include "adb/PhysicalDevice.h"
#include "bridge/BridgeManager.h"
#include "platform/LogRing.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DeviceManager;

// The plain-text diagnostics a bug report carries: versions, the bridge and the phones, and the
// application's own log lines of the last minutes. Main thread.
namespace DiagnosticsReport {

inline constexpr int logMinutes = 15;
inline constexpr int logLines = 150;

// What one report says, gathered before it is written.
struct Facts
{
    QString appVersion;
    QString osVersion;
    QString machineModel;
    QDateTime now;
    BridgeManager::State bridgeState = BridgeManager::State::Idle;
    QString bridgeFailure;
    std::optional<qint64> battery;
    QList<PhysicalDevice> phones;
    QString logExcerpt;
};

QString build(const BridgeManager &bridge, const DeviceManager &deviceManager);
// The report text for these facts; secrets in it are masked.
QString text(const Facts &facts);

QString appVersion();
// "Pretty" name of the operating system with its kernel version.
QString osVersion();
// The firmware's model name, "unknown" when it does not tell.
QString machineModel();
QString bridgeStateText(BridgeManager::State state, const QString &failure);

// The ring's entries of the last `minutes` before `now`, at most maxLines of the newest, oldest
// first, as "HH:mm:ss [category] message" in local time. A missing ring says the log is unreadable.
QString recentLogs(int minutes, int maxLines, const LogRing *ring = LogRing::shared(),
                   const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace DiagnosticsReport
