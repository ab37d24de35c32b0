#pragma once

#include "engine/ScrcpyEngine.h"
#include "windows/AppWindowRequest.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

// The start sequence of one app window: note the phone's virtual displays, start the window's
// engine on a new one, wait for it to appear and launch the app there. The sequence belongs
// to its window: closing the window ends it, so no server session or virtual display of the
// phone outlives the window. Main thread only.
class AppWindowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap request READ request WRITE setRequest NOTIFY requestChanged)
    Q_PROPERTY(ScrcpyEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString label READ label NOTIFY requestChanged)
    Q_PROPERTY(QString package READ package NOTIFY requestChanged)
    // Set when the sequence itself failed (no new display); the engine then stands stopped.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    static constexpr double newDisplayTimeoutSeconds = 8.0;

    explicit AppWindowController(QObject *parent = nullptr);
    ~AppWindowController() override;

    QVariantMap request() const { return m_requestValues; }
    void setRequest(const QVariantMap &values);
    ScrcpyEngine *engine() const { return m_engine; }
    void setEngine(ScrcpyEngine *engine);
    QString label() const { return m_request ? m_request->label : QString(); }
    QString package() const { return m_request ? m_request->package : QString(); }
    QString failureMessage() const { return m_failureMessage; }

    // A new start replaces a running one; the engine stops its session first.
    Q_INVOKABLE void start();
    // The window closes: the sequence ends and the engine stops.
    Q_INVOKABLE void close();

signals:
    void requestChanged();
    void engineChanged();
    void failureMessageChanged();

private:
    QCoro::Task<> runStartSequence(AppWindowRequest request, int generation);
    bool isCurrent(int generation) const { return generation == m_generation; }
    void setFailureMessage(const QString &message);

    QVariantMap m_requestValues;
    std::optional<AppWindowRequest> m_request;
    QPointer<ScrcpyEngine> m_engine;
    QString m_failureMessage;
    int m_generation = 0;
};
