#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include "bridge/BridgeManager.h"
#include "platform/RecordListModel.h"

// The actions of the quick-action card. Each press starts its own task on the bridge and
// returns at once; a task runs to its end (and shows its toast) even when the card is gone.
class QuickActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // The do-not-disturb choices: rows of filter and title, the filter being what the phone gets.
    Q_PROPERTY(QObject *dndModes READ dndModeModel CONSTANT)

public:
    explicit QuickActions(QObject *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    QObject *dndModeModel() { return &m_dndModes; }

    // Rings the phone, or silences it while it rings (decided when the task runs).
    Q_INVOKABLE void findPhone();
    Q_INVOKABLE void takeScreenshot();
    Q_INVOKABLE void sendClipboard();
    Q_INVOKABLE void openHotspot();
    // Without the right to change do-not-disturb, the companion app opens so the user grants it.
    Q_INVOKABLE void openCompanionApp();
    Q_INVOKABLE void setDnd(const QString &filter);
    // Asks for a file, then pushes it to the phone.
    Q_INVOKABLE void sendFile();

signals:
    void bridgeChanged();

private:
    static QCoro::Task<> findPhone(QPointer<BridgeManager> bridge);
    static QCoro::Task<> takeScreenshot(QPointer<BridgeManager> bridge);
    static QCoro::Task<> sendFile(QPointer<BridgeManager> bridge, QString path);

    QPointer<BridgeManager> m_bridge;
    RecordListModel m_dndModes;
};
