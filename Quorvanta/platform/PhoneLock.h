#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

// One holder at a time per phone serial; later askers wait their turn.
class PhoneLock : public QObject
{
    Q_OBJECT

public:
    QCoro::Task<> acquire(QString serial);
    void release(const QString &serial);
    bool isHeld(const QString &serial) const { return m_held.contains(serial); }

Q_SIGNALS:
    void released(const QString &serial);

private:
    QSet<QString> m_held;
};
