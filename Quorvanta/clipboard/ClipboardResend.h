#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class BridgeManager;
class ClipboardHistory;
class QJSEngine;
class QQmlEngine;

// What a click on a history row does: the text goes back on the desktop clipboard and to the
// phone, and the phone's answer shows as a toast. Main thread only.
class ClipboardResend : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    ClipboardResend(ClipboardHistory &history, BridgeManager *bridge, QObject *parent = nullptr);

    static ClipboardResend *create(QQmlEngine *engine, QJSEngine *js);

    // The entry with this id; nothing when it is gone.
    Q_INVOKABLE void send(const QString &id);
    // True when the phone took the text (the toast was shown).
    QCoro::Task<bool> sendEntry(QString id);

private:
    ClipboardHistory &m_history;
    QPointer<BridgeManager> m_bridge;
};
