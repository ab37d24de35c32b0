#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

// One new virtual display at a time per phone: held from the snapshot of the phone's displays
// until the new one is found (or the wait ends), so two app windows opened together each find
// their own display and never both the newest.
class VirtualDisplayLock : public QObject
{
    Q_OBJECT

public:
    static VirtualDisplayLock &shared();

    QCoro::Task<> acquire(QString serial);
    void release(const QString &serial);

signals:
    void released(const QString &serial);

private:
    QSet<QString> m_held;
};
