/*
 * Gathers the state of the app, the computer, the bridge and the phones and writes it as one
 * masked text. build() collects the values into a Facts, and text() lays them out without asking
 * the bridge or the device manager again, so the layout can be used with made-up facts.
 * recentLogs() supplies the log part, limited by age and by number of lines.
 */
#include "settings/DiagnosticsReport.h"

#include "adb/DeviceManager.h"
#include "platform/LogRedaction.h"
#include "platform/machine/MachineModel.h"
#include "settings/AppVersion.h"

#include <QStringList>
#include <QSysInfo>

namespace DiagnosticsReport {

QString build(const BridgeManager &bridge, const DeviceManager &deviceManager)
{
    Facts facts;
    facts.appVersion = appVersion();
    facts.osVersion = osVersion();
    facts.machineModel = machineModel();
    // Taken in UTC and printed in UTC by text(), whereas the log lines carry local time; allow for
    // the offset when comparing the two.
    facts.now = QDateTime::currentDateTimeUtc();
    facts.bridgeState = bridge.state();
    facts.bridgeFailure = bridge.failureMessage();
    facts.battery = bridge.battery();
    facts.phones = deviceManager.physicalDevices();
    facts.logExcerpt = recentLogs(logMinutes, logLines);
    return text(facts);
}

QString text(const Facts &facts)
{
    QStringList lines{
        QStringLiteral("=== Quorvanta 진단 정보 ==="),
        QStringLiteral("앱 버전: ") + facts.appVersion,
        QStringLiteral("OS: ") + facts.osVersion,
        QStringLiteral("컴퓨터: ") + facts.machineModel,
        QStringLiteral("시각: ") + facts.now.toUTC().toString(Qt::ISODate),
        QString(),
        QStringLiteral("=== 연결 ==="),
        QStringLiteral("브릿지 상태: ") + bridgeStateText(facts.bridgeState, facts.bridgeFailure),
        QStringLiteral("배터리: ") + (facts.battery ? QString::number(*facts.battery) + u'%' : QStringLiteral("-")),
        QStringLiteral("감지된 기기: ") + QString::number(facts.phones.size()),
    };
    for (const PhysicalDevice &phone : facts.phones) {
        // A phone without transports has no primary one to ask, so its own id stands in for the
        // serial.
        const QString serial = phone.transports.isEmpty() ? phone.id : phone.primaryTransport().serial;
        lines.append(QStringLiteral("  • ") + phone.shownName() + QStringLiteral(" [") + serial
                     + QStringLiteral("] ready=") + (phone.isReady() ? QStringLiteral("true") : QStringLiteral("false")));
    }
    lines.append(QString());
    lines.append(QStringLiteral("=== 최근 로그 (앱) ==="));
    lines.append(facts.logExcerpt);
    // Lines were masked when logged; the report is masked again for values that became secret later.
    return LogRedaction::redacted(lines.join(u'\n'));
}

QString appVersion()
{
    return AppVersion::current();
}

QString osVersion()
{
    return QSysInfo::prettyProductName() + u' ' + QSysInfo::kernelVersion();
}

QString machineModel()
{
    const QString model = MachineModel::name();
    // A model that cannot be named still gets a readable entry instead of a blank one.
    return model.isEmpty() ? QStringLiteral("알 수 없음") : model;
}

QString bridgeStateText(BridgeManager::State state, const QString &failure)
{
    // There is no default case, so that compilers can warn when a new state is not handled. The
    // empty return below covers a value outside the enum. The failure text is used for Failed
    // alone.
    switch (state) {
    case BridgeManager::State::Idle: return QStringLiteral("대기");
    case BridgeManager::State::Connecting: return QStringLiteral("연결 중");
    case BridgeManager::State::Connected: return QStringLiteral("연결됨");
    case BridgeManager::State::Failed: return QStringLiteral("실패: ") + failure;
    }
    return {};
}

QString recentLogs(int minutes, int maxLines, const LogRing *ring, const QDateTime &now)
{
    if (!ring)
        return QStringLiteral("(로그를 가져올 수 없어요)");
    // Widening to qint64 before multiplying keeps a large number of minutes from overflowing int;
    // 10 minutes give -600 seconds.
    const QList<LogRing::Entry> entries = ring->entriesSince(now.addSecs(-qint64(minutes) * 60));
    if (entries.isEmpty())
        return QStringLiteral("(최근 로그 없음)");
    QStringList lines;
    // Keeps the newest lines, assuming entries run from oldest to newest: 500 entries with
    // maxLines 200 start at index 300. With fewer entries than the limit it starts at 0. A
    // negative limit counts as 0.
    const qsizetype first = std::max<qsizetype>(0, entries.size() - std::max(0, maxLines));
    for (qsizetype i = first; i < entries.size(); ++i) {
        const LogRing::Entry &entry = entries.at(i);
        lines.append(entry.time.toLocalTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" [")
                     + entry.category + QStringLiteral("] ") + entry.message);
    }
    // Reached when maxLines is 0 or less: first then equals the number of entries and the loop
    // adds nothing.
    if (lines.isEmpty())
        return QStringLiteral("(최근 로그 없음)");
    return lines.join(u'\n');
}

} // namespace DiagnosticsReport
