#pragma once

#include "windows/AppWindowRequest.h"
#include "windows/InstalledAppsModel.h"
#include "windows/MirrorWindowState.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

class BridgeManager;
class DeviceManager;
struct PhysicalDevice;

// What the apps page does: the companion bridge's app list behind a search, its reloads, and
// opening an app on the phone, in an app window of its own, or uninstalling it. Made by the
// page and gone with it; main thread only.
class AppsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *bridge READ bridgeObject WRITE setBridgeObject NOTIFY bridgeChanged)
    Q_PROPERTY(QObject *deviceManager READ deviceManagerObject WRITE setDeviceManagerObject NOTIFY deviceManagerChanged)
    Q_PROPERTY(MirrorWindowState *mirrorState READ mirrorState WRITE setMirrorState NOTIFY mirrorStateChanged)
    Q_PROPERTY(InstalledAppsModel *apps READ apps CONSTANT)
    // A reload this page started is running.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool promoDismissed READ promoDismissed NOTIFY promoDismissedChanged)

public:
    static constexpr auto promoDismissedKey = "appsMultiWindowPromoDismissed";
    static constexpr qint64 windowWidth = 1080;
    static constexpr qint64 windowHeight = 2340;
    static constexpr qint64 windowDpi = 420;

    explicit AppsController(QObject *parent = nullptr);
    ~AppsController() override;

    InstalledAppsModel *apps() { return &m_apps; }
    bool isLoading() const { return m_loading; }
    bool promoDismissed() const;
    MirrorWindowState *mirrorState() const { return m_mirrorState; }
    void setMirrorState(MirrorWindowState *state);

    // The phone an app window of the list's app opens on: the phone the bridge took the list
    // from while it is ready, else the first ready phone; its preferred transport's serial.
    static std::optional<QString> windowSerial(const QList<PhysicalDevice> &phones, const std::optional<QString> &bridgeSerial);
    // The request for an app window of the app on that phone, with a new id.
    static AppWindowRequest windowRequest(const QString &serial, const InstalledApp &app);

    // The page is shown: the list is loaded when it is empty.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openOnPhone(const QString &package);
    Q_INVOKABLE void openAppWindow(const QString &package);
    Q_INVOKABLE void uninstall(const QString &package);
    Q_INVOKABLE void dismissPromo();

    void classBegin() override;
    void componentComplete() override;

signals:
    void bridgeChanged();
    void deviceManagerChanged();
    void mirrorStateChanged();
    void loadingChanged();
    void promoDismissedChanged();
    // An app window should open for this request (the "appWindow" window group's value).
    void appWindowRequested(const QVariantMap &request);

private:
    QObject *bridgeObject() const;
    void setBridgeObject(QObject *bridge);
    QObject *deviceManagerObject() const;
    void setDeviceManagerObject(QObject *manager);
    void setLoading(bool loading);
    QCoro::Task<> reload();
    std::optional<InstalledApp> appOf(const QString &package) const;

    QPointer<BridgeManager> m_bridge;
    QPointer<DeviceManager> m_deviceManager;
    QPointer<MirrorWindowState> m_mirrorState;
    InstalledAppsModel m_apps;
    bool m_loading = false;
};
