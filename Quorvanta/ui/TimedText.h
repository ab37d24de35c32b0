#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

// A short status text (a page's toast) that goes by itself after its lifetime, unless a newer
// text replaced it meanwhile. Its timers live as long as the owner; main thread only.
class TimedText
{
public:
    TimedText(QObject *owner, std::chrono::milliseconds lifetime, std::function<void()> changed);

    const QString &text() const { return m_text; }
    void setLifetime(std::chrono::milliseconds lifetime) { m_lifetime = lifetime; }
    void show(const QString &text);

private:
    QObject *m_owner;
    std::chrono::milliseconds m_lifetime;
    std::function<void()> m_changed;
    QString m_text;
};
