#pragma once

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QSize>

// A phone in daily use, for window tests: what its companion app reports, and its pictures.
namespace DailyPhone {

// Five conversations, six notifications from three apps, calls, contacts, apps, music and the
// do-not-disturb state.
QJsonObject companionState();
// The same, with notifications that can be cleared and opened, and the chat app's answered.
QJsonObject companionStateWithActions();
// A picture file of one colour in the format ("JPG", "PNG").
QByteArray picture(const QSize &size, QColor colour, const char *format);

} // namespace DailyPhone
