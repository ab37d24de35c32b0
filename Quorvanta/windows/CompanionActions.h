#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The companion bridge's phone actions that the mirroring windows offer: screenshots, screen
// recordings and opening an app on the phone. A bridge that does not have an action yet leaves
// it unavailable instead of failing, so the windows hide the matching buttons.
class CompanionActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    Q_PROPERTY(bool recordsScreen READ recordsScreen NOTIFY bridgeChanged)
    Q_PROPERTY(bool launchesApps READ launchesApps NOTIFY bridgeChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)

public:
    using QObject::QObject;

    QObject *bridge() const { return m_bridge; }
    void setBridge(QObject *bridge);
    bool recordsScreen() const;
    bool launchesApps() const;
    bool recording() const;

    Q_INVOKABLE void takeScreenshot();
    Q_INVOKABLE void startScreenRecording();
    Q_INVOKABLE void stopScreenRecording();
    Q_INVOKABLE void launchApp(const QString &package);

signals:
    void bridgeChanged();
    void recordingChanged();

private:
    bool bridgeHas(const char *signature) const;
    void followRecording();

    QPointer<QObject> m_bridge;
    QMetaObject::Connection m_recordingConnection;
};
