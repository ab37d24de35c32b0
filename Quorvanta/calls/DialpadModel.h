#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "bridge/BridgeManager.h"

// The number typed on the dialpad. During a call every key also reaches the phone as a tone.
class DialpadModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    Q_PROPERTY(QString number READ number NOTIFY numberChanged)

public:
    using QObject::QObject;

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    QString number() const { return m_number; }

    // Appends the key's digit ("0" appends "0", never its "+").
    Q_INVOKABLE void press(const QString &digit);
    Q_INVOKABLE void deleteLast();

signals:
    void bridgeChanged();
    void numberChanged();

private:
    QPointer<BridgeManager> m_bridge;
    QString m_number;
};
