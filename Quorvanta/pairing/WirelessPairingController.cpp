/*
 * Drives a pairing view from the moment it appears until it closes. appear() starts a QR session,
 * service discovery and a check for interfaces that share a subnet; disappear() ends the session
 * and discovery. User input is parsed here and passed to the pairing manager, whose step changes
 * come back through onStepChanged(). The Ethernet switch-off takes two calls:
 * prepareEthernetSwitchOff() finds the device and its service name and raises the question, then
 * switchEthernetOff() acts on the stored result. Whatever has to wait runs as a coroutine that
 * checks the controller still exists before it touches members again.
 */
#include "pairing/WirelessPairingController.h"

#include "adb/ADBManager.h"
#include "adb/NetworkManagerCli.h"
#include "adb/Shell.h"
#include "adb/TextLines.h"
#include "pairing/HostPortText.h"
#include "pairing/MdnsDiscovery.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace {
const QString connectServiceType = QStringLiteral("_adb-tls-connect");
// Passed as the default port for connecting. The pairing calls pass no default, because a pairing
// port has to come from the input.
constexpr qint64 defaultConnectPort = 5555;
constexpr int minimumCodeLength = 4;
} // namespace

WirelessPairingController::WirelessPairingController(QObject *parent)
    : WirelessPairingController(Dependencies{ADBManager::shared(), MdnsDiscovery::shared(), &NetworkInterfaces::all},
                                new PairingManager, parent)
{
}

WirelessPairingController::WirelessPairingController(Dependencies dependencies, PairingManager *pairing,
                                                     QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies)), m_pairing(pairing),
      m_ethernetServiceName(placeholderServiceName())
{
    // Parenting makes the controller the owner of the manager, which is what frees the one the
    // other constructor creates with new.
    m_pairing->setParent(this);
    connect(m_pairing, &PairingManager::stepChanged, this, &WirelessPairingController::onStepChanged);
}

WirelessPairingController::~WirelessPairingController() = default;

// Doubles as the marker for "no name known": resolveEthernetServiceName() compares the stored name
// with this text and refuses to use it as a service.
QString WirelessPairingController::placeholderServiceName()
{
    return tr("이더넷");
}

QString WirelessPairingController::switchOffFailedNote()
{
    return tr("자동으로 끄지 못했어요. 시스템 설정 → 네트워크에서 이더넷을 잠시 꺼주세요.");
}

QString WirelessPairingController::switchedOffNote()
{
    return tr("이더넷을 껐어요. 다시 검색 중…");
}

void WirelessPairingController::appear()
{
    m_pairing->startQR();
    m_dependencies.discovery.start();
    startDiscovery();
    testSubnets();
}

void WirelessPairingController::disappear()
{
    m_pairing->cancelFlow();
    // The running loop compares its own number with this one, so raising it ends the loop without
    // a handle to the coroutine.
    ++m_discoveryRun;
    m_dependencies.discovery.stop();
}

void WirelessPairingController::setMethod(Method method)
{
    // Selecting the current method again must not restart its QR session or reset the manager.
    if (method == m_method)
        return;
    m_method = method;
    emit methodChanged();
    if (method == Method::Code)
        m_pairing->reset();
    else
        m_pairing->startQR();
}

bool WirelessPairingController::pairingInputValid(const QString &hostPort, const QString &code) const
{
    return parseHostPort(hostPort, std::nullopt) && code.size() >= minimumCodeLength;
}

bool WirelessPairingController::connectInputValid(const QString &hostPort) const
{
    return parseHostPort(hostPort, defaultConnectPort).has_value();
}

void WirelessPairingController::submitPairing(const QString &hostPort, const QString &code)
{
    // Parsed again rather than relying on an earlier validity call; text that gives no address
    // leaves the manager untouched.
    if (const auto address = parseHostPort(hostPort, std::nullopt))
        m_pairing->pair(address->host, address->port, TextLines::trimBlanksAndTabs(code).toString());
}

void WirelessPairingController::submitConnect(const QString &hostPort)
{
    if (const auto address = parseHostPort(hostPort, defaultConnectPort))
        m_pairing->connect(address->host, address->port);
}

// The manager remembers the endpoint once the connect has succeeded.
void WirelessPairingController::connectDetected(int row)
{
    // The discovery loop replaces the list while the view is open, so a row taken from an earlier
    // list may no longer exist and has to be checked against the current one.
    const QList<MdnsService> services = m_discovered.services();
    if (row < 0 || row >= services.size())
        return;
    m_pairing->connect(services[row].host, services[row].port);
}

void WirelessPairingController::retry()
{
    if (m_method == Method::Qr)
        m_pairing->startQR();
    else
        m_pairing->reset();
}

void WirelessPairingController::startDiscovery()
{
    discoveryLoop(++m_discoveryRun);
}

QCoro::Task<> WirelessPairingController::discoveryLoop(int run)
{
    // The coroutine can outlive the controller while it waits. The guard turns null when the
    // controller is destroyed, and it has to be tested after a wait before a member is read.
    QPointer<WirelessPairingController> self(this);
    // If loop 1 is asleep when startDiscovery() raises m_discoveryRun to 2, loop 1 finds 1 != 2
    // here on waking and ends, leaving loop 2 to carry on.
    while (self && run == m_discoveryRun) {
        const QList<MdnsService> services = co_await m_pairing->currentServices();
        if (!self)
            co_return;
        QList<MdnsService> connectable;
        for (const MdnsService &service : services) {
            // A substring test, so a type with a suffix such as "_adb-tls-connect._tcp" matches as
            // well, while "_adb-tls-pairing" entries are left out because they do not accept a
            // plain connect.
            if (service.serviceType.contains(connectServiceType))
                connectable.append(service);
        }
        m_discovered.setServices(connectable);
        co_await QCoro::sleepFor(m_dependencies.discoveryPause);
    }
}

void WirelessPairingController::testSubnets()
{
    const bool collision = !NetworkInterfaces::sharedSubnetGroups(m_dependencies.interfaces()).isEmpty();
    if (collision == m_nicCollision)
        return;
    m_nicCollision = collision;
    emit nicCollisionChanged();
}

void WirelessPairingController::onStepChanged()
{
    if (m_pairing->step() != PairingManager::Step::Connected)
        return;
    // With the controller as the timer's context, nothing fires if it is destroyed during the
    // delay.
    QTimer::singleShot(m_dependencies.dismissDelay, this, &WirelessPairingController::dismissRequested);
}

void WirelessPairingController::setShowEthernetConfirm(bool show)
{
    if (show == m_showEthernetConfirm)
        return;
    m_showEthernetConfirm = show;
    emit showEthernetConfirmChanged();
}

void WirelessPairingController::prepareEthernetSwitchOff()
{
    prepareEthernetSwitchOffTask();
}

void WirelessPairingController::switchEthernetOff()
{
    switchEthernetOffTask();
}

// Only an interface that NetworkManager calls Ethernet is ever offered: switching off the
// Wi-Fi would cut the phone off.
QCoro::Task<> WirelessPairingController::prepareEthernetSwitchOffTask()
{
    QPointer<WirelessPairingController> self(this);
    const QString device = co_await wiredCollidingDevice();
    if (!self)
        co_return;
    // The question is raised even when no wired device was found. Confirming it can then end in
    // switchOffFailedNote(), which tells the user how to do it by hand.
    if (device.isEmpty()) {
        setShowEthernetConfirm(true);
        co_return;
    }
    // Kept before the name lookup, so that switchEthernetOff() can look the name up again from the
    // device even if this lookup yields none.
    m_ethernetDevice = device;
    const std::optional<QString> service = co_await Shell::listHardwarePorts(device);
    if (!self)
        co_return;
    setEthernetServiceName(service.value_or(placeholderServiceName()));
    setShowEthernetConfirm(true);
}

// Gathers the names from all groups that share a subnet and asks NetworkManager which of them is
// wired. An empty result covers no collision, no tool and a failed status call. Members are read
// before the wait and not after it, so no guard is needed here.
QCoro::Task<QString> WirelessPairingController::wiredCollidingDevice()
{
    QStringList colliding;
    for (const QList<NetworkInterfaces::Iface> &group : NetworkInterfaces::sharedSubnetGroups(m_dependencies.interfaces())) {
        for (const NetworkInterfaces::Iface &member : group)
            colliding.append(member.name);
    }
    const QString tool = NetworkManagerCli::toolPath();
    if (colliding.isEmpty() || tool.isEmpty())
        co_return QString();
    const auto status = co_await Shell::run(tool, NetworkManagerCli::deviceStatusArguments());
    if (!status || status->exitCode != 0)
        co_return QString();
    co_return NetworkInterfaces::firstWiredDevice(colliding, status->stdoutText);
}

QCoro::Task<> WirelessPairingController::switchEthernetOffTask()
{
    QPointer<WirelessPairingController> self(this);
    const std::optional<QString> name = co_await resolveEthernetServiceName();
    if (!self)
        co_return;
    // Without a real service name there is nothing to switch off, so the note asks the user to do
    // it.
    if (!name) {
        setEthToggleNote(switchOffFailedNote());
        co_return;
    }
    const bool switchedOff = co_await Shell::setNetworkServiceEnabled(*name, false);
    if (!self)
        co_return;
    if (!switchedOff) {
        setEthToggleNote(switchOffFailedNote());
        co_return;
    }
    setEthToggleNote(switchedOffNote());
    // testSubnets() reads the interface list once, so an interface that is still listed at that
    // moment would keep the warning on. The pause comes first for that reason.
    co_await QCoro::sleepFor(std::chrono::milliseconds(800));
    if (!self)
        co_return;
    testSubnets();
    // Starts a loop under a new number, which also retires the one that was running before the
    // switch-off.
    startDiscovery();
}

QCoro::Task<std::optional<QString>> WirelessPairingController::resolveEthernetServiceName()
{
    QPointer<WirelessPairingController> self(this);
    // The name is looked up afresh from the device where one is known; the name stored by the
    // prepare step is the fallback.
    if (m_ethernetDevice) {
        const std::optional<QString> service = co_await Shell::listHardwarePorts(*m_ethernetDevice);
        if (!self)
            co_return std::nullopt;
        if (service)
            co_return service;
    }
    if (m_ethernetServiceName == placeholderServiceName())
        co_return std::nullopt;
    co_return m_ethernetServiceName;
}

void WirelessPairingController::setEthToggleNote(const QString &note)
{
    if (note == m_ethToggleNote)
        return;
    m_ethToggleNote = note;
    emit ethToggleNoteChanged();
}

void WirelessPairingController::setEthernetServiceName(const QString &name)
{
    if (name == m_ethernetServiceName)
        return;
    m_ethernetServiceName = name;
    emit ethernetServiceNameChanged();
}
