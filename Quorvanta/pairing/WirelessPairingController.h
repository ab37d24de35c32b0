/*
 * Carries state to a QML view through properties and takes the user's actions through invokable
 * methods, with private coroutines for work that has to wait. The coroutines store their results
 * in the members the properties read and emit the matching signals, so the view needs no return
 * value from an action. Dependencies lets a caller replace the interface source and shorten both
 * delays.
 */
#pragma once

#include "pairing/DiscoveredServicesModel.h"
#include "pairing/NetworkInterfaces.h"
#include "pairing/PairingManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class MdnsDiscovery;

// The state and actions of the wireless pairing screen: its own pairing manager, the chosen
// method, the discovery loop of phones that accept connections, the several-networks warning
// and the Ethernet switch-off. The screen calls appear() when shown and disappear() when it goes.
class WirelessPairingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PairingManager *pairing READ pairing CONSTANT)
    Q_PROPERTY(Method method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(DiscoveredServicesModel *discovered READ discovered CONSTANT)
    Q_PROPERTY(bool nicCollision READ nicCollision NOTIFY nicCollisionChanged)
    Q_PROPERTY(bool showEthernetConfirm READ showEthernetConfirm WRITE setShowEthernetConfirm NOTIFY
                   showEthernetConfirmChanged)
    Q_PROPERTY(QString ethernetServiceName READ ethernetServiceName NOTIFY ethernetServiceNameChanged)
    Q_PROPERTY(QString ethToggleNote READ ethToggleNote NOTIFY ethToggleNoteChanged)

public:
    enum class Method { Qr, Code };
    Q_ENUM(Method)

    struct Dependencies
    {
        ADBManager &adb;
        // Held by reference, so it has to outlive the controller, which calls stop() on it in
        // disappear().
        MdnsDiscovery &discovery;
        // A function rather than a finished list, so that the check after the Ethernet switch-off
        // sees the interfaces as they are by then.
        std::function<QList<NetworkInterfaces::Iface>()> interfaces;
        // The wait between two reads of the service list.
        std::chrono::milliseconds discoveryPause = std::chrono::seconds(2);
        // How long the connected state stays visible before dismissRequested() is emitted.
        std::chrono::milliseconds dismissDelay = std::chrono::milliseconds(1100);
    };

    explicit WirelessPairingController(QObject *parent = nullptr);
    // Takes ownership of pairing by becoming its parent; it must not be null.
    WirelessPairingController(Dependencies dependencies, PairingManager *pairing, QObject *parent = nullptr);
    ~WirelessPairingController() override;

    PairingManager *pairing() const { return m_pairing; }
    Method method() const { return m_method; }
    void setMethod(Method method);
    DiscoveredServicesModel *discovered() { return &m_discovered; }
    bool nicCollision() const { return m_nicCollision; }
    bool showEthernetConfirm() const { return m_showEthernetConfirm; }
    void setShowEthernetConfirm(bool show);
    QString ethernetServiceName() const { return m_ethernetServiceName; }
    QString ethToggleNote() const { return m_ethToggleNote; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // What the code form's fields must hold before its buttons can be used (the buttons also
    // wait while the manager is busy).
    Q_INVOKABLE bool pairingInputValid(const QString &hostPort, const QString &code) const;
    Q_INVOKABLE bool connectInputValid(const QString &hostPort) const;
    Q_INVOKABLE void submitPairing(const QString &hostPort, const QString &code);
    Q_INVOKABLE void submitConnect(const QString &hostPort);
    // The row counts in the discovered list as it is at the time of the call. A row outside it is
    // ignored.
    Q_INVOKABLE void connectDetected(int row);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void prepareEthernetSwitchOff();
    Q_INVOKABLE void switchEthernetOff();

    static QString placeholderServiceName();
    static QString switchOffFailedNote();
    static QString switchedOffNote();

signals:
    void methodChanged();
    void nicCollisionChanged();
    void showEthernetConfirmChanged();
    void ethernetServiceNameChanged();
    void ethToggleNoteChanged();
    // The screen asks its presenter to close it.
    void dismissRequested();

private:
    void startDiscovery();
    // Runs for as long as run equals m_discoveryRun and the controller exists.
    QCoro::Task<> discoveryLoop(int run);
    void testSubnets();
    void onStepChanged();
    QCoro::Task<> prepareEthernetSwitchOffTask();
    QCoro::Task<> switchEthernetOffTask();
    // Yields nothing when just the placeholder name is known, or when the controller is destroyed
    // during the lookup.
    QCoro::Task<std::optional<QString>> resolveEthernetServiceName();
    QCoro::Task<QString> wiredCollidingDevice();
    void setEthToggleNote(const QString &note);
    void setEthernetServiceName(const QString &name);

    Dependencies m_dependencies;
    PairingManager *m_pairing;
    Method m_method = Method::Qr;
    DiscoveredServicesModel m_discovered;
    // Raised by startDiscovery() and disappear(); a loop that holds an older number stops at its
    // next check.
    int m_discoveryRun = 0;
    bool m_nicCollision = false;
    bool m_showEthernetConfirm = false;
    // Starts as the placeholder text, so the view has something to show before a lookup has
    // succeeded.
    QString m_ethernetServiceName;
    // Unset until the prepare step has found a wired device among the colliding interfaces.
    std::optional<QString> m_ethernetDevice;
    QString m_ethToggleNote;
};
