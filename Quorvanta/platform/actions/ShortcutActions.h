#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

// Names under which the running application is reached on the session bus.
namespace ShortcutBus {
inline constexpr auto service = "dev.bremmarod.quorvanta";
inline constexpr auto actionsPath = "/dev/bremmarod/quorvanta/Actions";
inline constexpr auto actionsInterface = "dev.bremmarod.quorvanta.Actions";
} // namespace ShortcutBus

struct PhoneBatteryAnswer
{
    int value = 0;
    QString dialog;
};

struct PushClipboardAnswer
{
    bool sent = false;
    // What became of it, for the user.
    QString message;
};

// What each automation action does inside the application.
struct ShortcutActions
{
    std::function<QCoro::Task<>()> ringPhone;
    std::function<QCoro::Task<bool>(QString recipient, QString body)> sendSms;
    std::function<QCoro::Task<PhoneBatteryAnswer>()> phoneBattery;
    std::function<QCoro::Task<PushClipboardAnswer>()> pushClipboard;
};
