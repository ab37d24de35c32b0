#pragma once

#include "messages/ScheduleClock.h"
#include "messages/ScheduleSender.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorosignal.h>

#include <functional>

// A wall clock set by hand; wake-ups ring when the test moves the time past them.
class ManualScheduleClock : public ScheduleClock
{
public:
    explicit ManualScheduleClock(QDateTime start) : m_now(std::move(start)) {}

    QDateTime now() const override { return m_now; }
    void wakeAt(const QDateTime &moment, QObject *context, std::function<void()> woken) override
    {
        m_wakes.append({moment, context, std::move(woken)});
    }

    void setNow(const QDateTime &now)
    {
        m_now = now;
        auto wakes = std::exchange(m_wakes, {});
        for (Wake &wake : wakes) {
            if (!wake.context)
                continue;
            if (wake.moment <= m_now)
                wake.woken();
            else
                m_wakes.append(std::move(wake));
        }
    }
    // The moments still awaited by a living context.
    QList<QDateTime> awaited() const
    {
        QList<QDateTime> moments;
        for (const Wake &wake : m_wakes)
            if (wake.context)
                moments.append(wake.moment);
        return moments;
    }

private:
    struct Wake
    {
        QDateTime moment;
        QPointer<QObject> context;
        std::function<void()> woken;
    };
    QDateTime m_now;
    QList<Wake> m_wakes;
};

// A phone link whose answers the test decides: each send takes the next scripted result
// (true when none is left), or waits for release() while held.
class ScriptedSender : public ScheduleSender
{
    Q_OBJECT

public:
    bool connected = true;
    QList<bool> results;
    bool hold = false;
    QStringList sent;  // "address|body" in the order asked
    int inFlight = 0;

    bool isConnected() const override { return connected; }
    void setConnected(bool value)
    {
        connected = value;
        emit connectedChanged();
    }

    QCoro::Task<bool> sendSms(QString address, QString body) override
    {
        sent.append(address + QLatin1Char('|') + body);
        ++inFlight;
        if (hold)
            co_await qCoro(this, &ScriptedSender::released);
        --inFlight;
        co_return results.isEmpty() ? true : results.takeFirst();
    }

    void release() { emit released(); }

signals:
    void released();
};
