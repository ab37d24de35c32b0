/*
 * Backs the apps screen: it loads the bridge's app list, opens an app on the phone or in a window
 * of its own, and passes on uninstalls. Actions take a package name, and the opening ones look it
 * up in the bridge's current list, doing nothing when it is gone. For a window it picks a phone's
 * serial and emits a request map for QML to act on. The bridge, device manager and mirror state
 * come from outside and may be absent.
 */
#include "windows/AppsController.h"

#include "adb/DeviceManager.h"
#include "bridge/BridgeManager.h"
#include "platform/UserDefaults.h"
#include "windows/AppIconProvider.h"
#include "windows/MirrorWindowState.h"

#include <QQmlEngine>

#include <algorithm>

namespace {

// Uses the keys AppWindowRequest::fromVariant() requires; a key missing or renamed here would make
// it refuse the request.
QVariantMap variantOf(const AppWindowRequest &request)
{
    return {{QStringLiteral("id"), request.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("serial"), request.serial},
            {QStringLiteral("package"), request.package},
            {QStringLiteral("label"), request.label},
            {QStringLiteral("width"), request.width},
            {QStringLiteral("height"), request.height},
            {QStringLiteral("dpi"), request.dpi}};
}

} // namespace

AppsController::AppsController(QObject *parent)
    : QObject(parent)
{
    // The signal follows the stored setting and not dismissPromo(), so a change made elsewhere
    // reaches this object as well.
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(promoDismissedKey))
            emit promoDismissedChanged();
    });
}

AppsController::~AppsController() = default;

bool AppsController::promoDismissed() const
{
    return UserDefaults::standard().boolValue(QLatin1String(promoDismissedKey), false);
}

void AppsController::dismissPromo()
{
    // Set once; nothing sets it back.
    if (!promoDismissed())
        UserDefaults::standard().set(QLatin1String(promoDismissedKey), true);
}

QObject *AppsController::bridgeObject() const
{
    return m_bridge;
}

void AppsController::setBridgeObject(QObject *bridge)
{
    // The cast gives null for an object of another type, which then clears the bridge as passing
    // null does.
    auto *manager = qobject_cast<BridgeManager *>(bridge);
    if (m_bridge == manager)
        return;
    m_bridge = manager;
    // The model gets the bridge before the signal, so handlers of bridgeChanged find both in step.
    m_apps.setBridge(manager);
    emit bridgeChanged();
}

QObject *AppsController::deviceManagerObject() const
{
    return m_deviceManager;
}

void AppsController::setDeviceManagerObject(QObject *manager)
{
    auto *devices = qobject_cast<DeviceManager *>(manager);
    if (m_deviceManager == devices)
        return;
    m_deviceManager = devices;
    emit deviceManagerChanged();
}

void AppsController::setMirrorState(MirrorWindowState *state)
{
    if (m_mirrorState == state)
        return;
    m_mirrorState = state;
    emit mirrorStateChanged();
}

void AppsController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void AppsController::appear()
{
    // Loads only while the list is empty; coming back to a filled screen keeps what is there until
    // refresh().
    if (m_bridge && m_bridge->installedApps().isEmpty())
        reload();
}

void AppsController::refresh()
{
    // A request during a running load is dropped, not queued.
    if (!m_loading)
        reload();
}

QCoro::Task<> AppsController::reload()
{
    // Either object may go away while the refresh is awaited. The controller is checked again
    // before its flag is cleared, and without a bridge the flag just goes on and off.
    QPointer<AppsController> self(this);
    QPointer<BridgeManager> bridge = m_bridge;
    setLoading(true);
    if (bridge)
        co_await bridge->refreshApps();
    if (self)
        setLoading(false);
}

std::optional<InstalledApp> AppsController::appOf(const QString &package) const
{
    if (!m_bridge)
        return std::nullopt;
    const QList<InstalledApp> &apps = m_bridge->installedApps();
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp &app) { return app.package == package; });
    if (found == apps.end())
        return std::nullopt;
    // Returned as a copy, so the caller's app stays valid when the bridge's list changes.
    return *found;
}

void AppsController::openOnPhone(const QString &package)
{
    // An app is found only through a bridge, so m_bridge needs no check of its own after this.
    const std::optional<InstalledApp> app = appOf(package);
    if (!app)
        return;
    // The launch waits for adb; the mirror window is asked for before it runs.
    m_bridge->openAppOnPhone(*app);
    if (m_mirrorState)
        m_mirrorState->openPopout();
}

// Picks the ready phone that has the bridge's serial among its transports, else the first ready
// one. With A and B ready and the bridge on B, B wins though A comes first; with no bridge serial,
// A is taken. No ready phone gives nothing.
std::optional<QString> AppsController::windowSerial(const QList<PhysicalDevice> &phones,
                                                     const std::optional<QString> &bridgeSerial)
{
    std::optional<PhysicalDevice> chosen;
    for (const PhysicalDevice &phone : phones) {
        // Comes before the bridge match, so the bridge's own phone is passed over too while it
        // isn't ready.
        if (!phone.isReady())
            continue;
        const bool listsPhone = bridgeSerial && std::any_of(phone.transports.begin(), phone.transports.end(),
                                                            [&](const AdbDevice &t) { return t.serial == *bridgeSerial; });
        // The match only identifies the phone: the serial returned is its primary transport's,
        // which may differ from the bridge's.
        if (listsPhone)
            return phone.primaryTransport().serial;
        if (!chosen)
            chosen = phone;
    }
    if (!chosen)
        return std::nullopt;
    return chosen->primaryTransport().serial;
}

AppWindowRequest AppsController::windowRequest(const QString &serial, const InstalledApp &app)
{
    // The values fill the struct by position, so their order must follow its fields. The new id
    // keeps two windows of the same app apart.
    return AppWindowRequest{QUuid::createUuid(), serial, app.package, app.label, windowWidth, windowHeight, windowDpi};
}

void AppsController::openAppWindow(const QString &package)
{
    const std::optional<InstalledApp> app = appOf(package);
    if (!app || !m_deviceManager)
        return;
    // The serial is chosen at each opening, so a window follows the phones as they are at that
    // moment.
    const std::optional<QString> serial = windowSerial(m_deviceManager->physicalDevices(), m_bridge->currentSerial());
    if (!serial)
        return;
    emit appWindowRequested(variantOf(windowRequest(*serial, *app)));
}

void AppsController::uninstall(const QString &package)
{
    if (m_bridge)
        m_bridge->uninstallApp(package);
}

void AppsController::classBegin()
{
    // Runs before this object's bindings are evaluated, so the provider is in place for the icon
    // addresses they lead to.
    AppIconProvider::installInto(qmlEngine(this));
}

void AppsController::componentComplete()
{
    // Has no effect when classBegin() already installed the provider, as installInto() checks for
    // it first.
    AppIconProvider::installInto(qmlEngine(this));
}
