#pragma once

#include "pairing/PairingClock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

// A clock whose waits pass at once: each sleep moves virtual time on by its duration and
// yields to the event loop once; tests jump it forward with advance().
class VirtualClock : public PairingClock
{
public:
    std::chrono::milliseconds now() const override { return m_now; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override
    {
        m_now += duration;
        co_await QCoro::sleepFor(2ms);
    }
    void advance(std::chrono::milliseconds duration) { m_now += duration; }

private:
    std::chrono::milliseconds m_now{1000};
};

inline bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit = 10s)
{
    return QTest::qWaitFor(condition, int(limit.count()));
}

// Every message logged while it lives, as "category: text".
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool anyContains(const QString &text) const;

private:
    QtMessageHandler m_previous;
};
