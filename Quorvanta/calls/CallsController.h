#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "bridge/BridgeManager.h"

// What the calls page and the call panel ask of the phone. Main thread.
class CallsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // The phone's own mute state while it reports one, else undefined.
    Q_PROPERTY(QVariant phoneMuted READ phoneMuted NOTIFY phoneMutedChanged)
    Q_PROPERTY(bool callLogAllowed READ callLogAllowed NOTIFY callLogAllowedChanged)

public:
    using QObject::QObject;

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    QVariant phoneMuted() const;
    bool callLogAllowed() const;

    // Permissions, then the recent calls.
    Q_INVOKABLE QCoro::QmlTask refresh() { return refreshAll(); }
    Q_INVOKABLE void refreshCalls();
    Q_INVOKABLE void dial(const QString &number);
    // "call.answer", "call.reject" or "call.hangup"; the phone's call events move the panel.
    Q_INVOKABLE void sendCallCommand(const QString &type);
    Q_INVOKABLE void setAudioRoute(const QString &route);
    // Where the user grants the phone's permissions.
    Q_INVOKABLE void openCompanionApp();
    // Resolves to whether the phone took the change.
    Q_INVOKABLE QCoro::QmlTask setMuted(bool muted) { return changeMute(muted); }
    // Asks where to save, then writes; a failure shows as the app-wide message.
    Q_INVOKABLE void exportCalls() { chooseAndExport(); }

    QCoro::Task<bool> changeMute(bool muted);
    QCoro::Task<> chooseAndExport();

signals:
    void bridgeChanged();
    void phoneMutedChanged();
    void callLogAllowedChanged();

private:
    QCoro::Task<> refreshAll();

    QPointer<BridgeManager> m_bridge;
};
