#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Test-side handle on the simulated adb: a temp resource folder whose platform-tools/adb
// links to tests/phonesim/adb, and the simulator's state folder. While it lives,
// QUORVANTA_RESOURCES and PHONESIM_STATE point at them.
class PhoneSimulator
{
public:
    struct Transport
    {
        QString serial;
        QString state = QStringLiteral("device");
        QString phone;  // folder under phones/; the serial when empty
        QMap<QString, QString> fields;  // usb, product, model, device, transport_id
    };

    struct Invocation
    {
        QStringList argv;
        QString port;
        double time = 0;  // seconds since 1970, when the command began
    };

    PhoneSimulator();
    ~PhoneSimulator();
    PhoneSimulator(const PhoneSimulator &) = delete;
    PhoneSimulator &operator=(const PhoneSimulator &) = delete;

    QString resourceDir() const;
    QString stateDir() const;
    QString adbPath() const;

    void setTransports(const QList<Transport> &transports);
    void setProperties(const QString &phone, const QMap<QString, QString> &properties);
    // Carries the mirroring server's jar in the resources and gives the phone's server these
    // settings of scrcpy_server.py (size, frames, loop, audio mode, device messages, ...).
    void setMirroringServer(const QString &phone, const QJsonObject &settings);
    // The user copies the text on the phone: every running mirroring-server session reports it.
    void phoneCopies(const QString &phone, const QString &text);
    // Writes a file at an absolute phone path ("/sdcard/DCIM/Camera/a.jpg").
    void writePhoneFile(const QString &phone, const QString &phonePath, const QByteArray &content = {},
                        const QDateTime &modified = {});
    void makePhoneFolder(const QString &phone, const QString &phonePath);
    QString localPathOf(const QString &phone, const QString &phonePath) const;
    // A canned answer for every command line that starts with these words.
    void setFault(const QString &commandWords, int exitCode, const QString &stdoutText, const QString &stderrText);
    // Every command line that starts with these words waits this long, then runs as usual (a
    // phone that stops answering is a long delay).
    void setDelay(const QString &commandWords, double seconds);
    // Every command line that starts with these words waits, then runs as usual, once release()
    // is called: a step of the application is caught while it is under way.
    void hold(const QString &commandWords);
    void release(const QString &commandWords);
    void clearFaults();
    // Makes "adb -s S forward tcp:0 <remote>" answer with this local port.
    void setForwardPort(const QString &remote, int localPort);

    // Makes "adb connect <endpoint>" reach this phone and list it as a transport; with a guid
    // the phone refuses until "adb pair" paired that guid.
    void setReachable(const QString &endpoint, const QString &phone, const QString &guid = {});

    // Wireless debugging (platform-tools 30 and newer). The version "adb version" prints,
    // e.g. "35.0.2-12147458"; "pair" and "mdns" fail as unknown commands below 30.
    void setToolVersion(const QString &version);
    // A phone waiting for "adb pair <endpoint> <code>"; it answers after delaySeconds.
    void setPairingPhone(const QString &endpoint, const QString &code, const QString &guid, double delaySeconds = 0);
    struct MdnsEntry
    {
        QString name;
        QString type;  // "_adb-tls-pairing._tcp" or "_adb-tls-connect._tcp"
        QString address;  // host:port
    };
    // What "adb mdns services" lists.
    void setMdnsServices(const QList<MdnsEntry> &services);

    QList<Invocation> invocations() const;
    void clearInvocations();
    QJsonArray forwards() const;
    QJsonArray reverses() const;
    bool serverRunning() const;

private:
    void writeJson(const QString &name, const QJsonValue &value) const;
    QJsonValue readJson(const QString &name) const;

    QTemporaryDir m_folder;
    QByteArray m_previousResources;
    QByteArray m_previousState;
    QJsonObject m_faults;
    int m_holds = 0;
    QJsonObject m_forwardPorts;
    QJsonObject m_reachable;
    QJsonObject m_pairingPhones;
};
