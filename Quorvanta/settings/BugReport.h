#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>

class BridgeManager;
class DeviceManager;

// The state behind the bug-report sheet: the user's description, the collected diagnostics, and
// copying, saving and sending the report. A new one per presentation. Main thread.
class BugReport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString detail READ detail WRITE setDetail NOTIFY detailChanged)
    Q_PROPERTY(QString diagnostics READ diagnostics WRITE setDiagnostics NOTIFY diagnosticsChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    // Why the last save failed; empty after a successful one.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    // Why the report could not be sent; empty until a send fails.
    Q_PROPERTY(QString sendError READ sendError NOTIFY sendErrorChanged)
    Q_PROPERTY(QObject *bridge READ bridgeObject WRITE setBridgeObject)
    Q_PROPERTY(QObject *deviceManager READ deviceManagerObject WRITE setDeviceManagerObject)

public:
    // The id of the queued report's event; empty when it cannot go out.
    using Sender = std::function<QString(const QString &detail, const QString &diagnostics)>;

    static constexpr auto suggestedFileName = "Quorvanta-진단.txt";

    explicit BugReport(QObject *parent = nullptr);

    // "[문제 설명]\n", the description or "(작성 안 함)", two line feeds, the diagnostics.
    static QString reportText(const QString &detail, const QString &diagnostics);
    // Replaces the crash-reporting client as the receiver of sent reports (tests).
    static void setSender(Sender sender);

    QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    QString diagnostics() const { return m_diagnostics; }
    void setDiagnostics(const QString &diagnostics);
    bool copied() const { return m_copied; }
    QString saveError() const { return m_saveError; }
    QString sendError() const { return m_sendError; }

    // Builds the diagnostics from the bridge and the device manager.
    Q_INVOKABLE void collect();
    Q_INVOKABLE void copy();
    // Asks where to save and saves there; a cancelled dialog does nothing.
    Q_INVOKABLE void save();
    // Writes the report atomically as UTF-8; false (and saveError) when it could not.
    Q_INVOKABLE bool saveTo(const QString &path);
    // Queues the report for sending: the id of its event (see BugReportDelivery); empty when it
    // cannot go out, and sendError says why and how to pass it on.
    Q_INVOKABLE QString send();

signals:
    void detailChanged();
    void diagnosticsChanged();
    void copiedChanged();
    void saveErrorChanged();
    void sendErrorChanged();

private:
    QObject *bridgeObject() const;
    void setBridgeObject(QObject *bridge);
    QObject *deviceManagerObject() const;
    void setDeviceManagerObject(QObject *deviceManager);
    void setSaveError(const QString &error);
    QCoro::Task<> copyReport(QString text);

    QString m_detail;
    QString m_diagnostics;
    bool m_copied = false;
    QString m_saveError;
    QString m_sendError;
    QPointer<BridgeManager> m_bridge;
    QPointer<DeviceManager> m_deviceManager;
};
