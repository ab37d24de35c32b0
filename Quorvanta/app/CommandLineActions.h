#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

// The automation actions as command-line switches: they call the running application over
// the session bus, and answer as the actions do without one when none runs.
namespace CommandLineActions {

enum class Action { ringPhone, sendSms, phoneBattery, pushClipboard };

struct Request
{
    Action action;
    QString recipient;
    QString body;
};

// --ring-phone, --send-sms <recipient> --body <text>, --phone-battery, --push-clipboard
std::optional<Request> requested(const QStringList &arguments);
// Prints what the action answers and gives the process exit code.
QCoro::Task<int> run(Request request, QDBusConnection bus = QDBusConnection::sessionBus());

} // namespace CommandLineActions
