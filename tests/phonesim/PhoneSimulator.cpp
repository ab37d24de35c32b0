/*
 * Steers a simulated adb purely through files: setters write JSON and other files under a
 * temporary folder, and getters read back what lies in the state folder. Faults, forward ports,
 * reachable endpoints and pairing phones are kept in members, and each change rewrites the whole
 * file from them, so entries add up across calls; transports, properties and mDNS services are
 * replaced by each call. The constructor redirects two environment variables and the destructor
 * restores them. A file that cannot be opened for writing ends the test process through qFatal.
 */
#include "PhoneSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString simulatorSource()
{
    return qEnvironmentVariable("QUORVANTA_SOURCE_DIR") + QStringLiteral("/tests/phonesim/adb");
}

} // namespace

PhoneSimulator::PhoneSimulator()
    : m_previousResources(qgetenv("QUORVANTA_RESOURCES")), m_previousState(qgetenv("PHONESIM_STATE"))
{
    QDir root(m_folder.path());
    // mkpath also creates the parents, resources and state. Both folders must exist before the
    // links and JSON files, because neither QFile::link nor QFile::open creates folders.
    root.mkpath(QStringLiteral("resources/platform-tools"));
    root.mkpath(QStringLiteral("state/phones"));
    QFile::link(simulatorSource(), adbPath());
    // The carried device-name catalogue, so names resolve as in the application.
    QFile::link(qEnvironmentVariable("QUORVANTA_BUILD_DIR") + QStringLiteral("/share/quorvanta/device-names.json"),
                resourceDir() + QStringLiteral("/device-names.json"));
    // The environment belongs to the whole process, and processes started from here on inherit it.
    // If two simulators are alive, the newer one's paths apply, and it has to be destroyed first
    // for the saved values to return in the right order.
    qputenv("QUORVANTA_RESOURCES", resourceDir().toUtf8());
    qputenv("PHONESIM_STATE", stateDir().toUtf8());
}

// The body runs before the members are destroyed, so the variables no longer point at the
// temporary folder when QTemporaryDir removes it.
PhoneSimulator::~PhoneSimulator()
{
    qputenv("QUORVANTA_RESOURCES", m_previousResources);
    qputenv("PHONESIM_STATE", m_previousState);
    // qgetenv returns an empty array for an unset variable, which the lines above would turn into
    // a variable set to nothing. Unsetting it here means that one which was set but empty before
    // also ends up unset.
    if (m_previousResources.isEmpty())
        qunsetenv("QUORVANTA_RESOURCES");
    if (m_previousState.isEmpty())
        qunsetenv("PHONESIM_STATE");
}

QString PhoneSimulator::resourceDir() const { return m_folder.filePath(QStringLiteral("resources")); }

QString PhoneSimulator::stateDir() const { return m_folder.filePath(QStringLiteral("state")); }

QString PhoneSimulator::adbPath() const { return resourceDir() + QStringLiteral("/platform-tools/adb"); }

// The name is relative to the state folder, and its parent folder must already exist. Earlier
// content is replaced, not merged.
void PhoneSimulator::writeJson(const QString &name, const QJsonValue &value) const
{
    QFile file(stateDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("phone simulator: cannot write %s", qPrintable(file.fileName()));
    // Only arrays and objects survive: toObject() gives an empty object for a string, number or
    // null, so such a value would be stored as {}.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    file.write(document.toJson());
}

// A missing file gives a null value, and unreadable JSON gives an empty object. Both become an
// empty array through toArray(), which is what forwards() and reverses() rely on.
QJsonValue PhoneSimulator::readJson(const QString &name) const
{
    QFile file(stateDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void PhoneSimulator::setTransports(const QList<Transport> &transports)
{
    QJsonArray list;
    for (const Transport &transport : transports) {
        QJsonObject entry{{QStringLiteral("serial"), transport.serial}, {QStringLiteral("state"), transport.state}};
        if (!transport.phone.isEmpty())
            entry.insert(QStringLiteral("phone"), transport.phone);
        // The extra fields go in last, so a field named serial, state or phone would replace the
        // value set above.
        for (auto field = transport.fields.cbegin(); field != transport.fields.cend(); ++field)
            entry.insert(field.key(), field.value());
        list.append(entry);
    }
    writeJson(QStringLiteral("devices.json"), list);
}

void PhoneSimulator::setProperties(const QString &phone, const QMap<QString, QString> &properties)
{
    // Creates the phone's folder first, as writeJson does not; mkpath also succeeds when the
    // folder is already there.
    QDir(stateDir()).mkpath(QStringLiteral("phones/") + phone);
    QJsonObject object;
    for (auto property = properties.cbegin(); property != properties.cend(); ++property)
        object.insert(property.key(), property.value());
    writeJson(QStringLiteral("phones/") + phone + QStringLiteral("/props.json"), object);
}

void PhoneSimulator::setMirroringServer(const QString &phone, const QJsonObject &settings)
{
    QFile jar(resourceDir() + QStringLiteral("/scrcpy-server-v4.0"));
    if (!jar.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("phone simulator: cannot write %s", qPrintable(jar.fileName()));
    // A jar is a zip archive, and these are the four bytes a zip entry starts with. This write()
    // overload stops at a zero byte, so the text must not contain one.
    jar.write("PK\x03\x04 simulated server jar");
    QDir(stateDir()).mkpath(QStringLiteral("phones/") + phone);
    writeJson(QStringLiteral("phones/") + phone + QStringLiteral("/scrcpy.json"), settings);
}

void PhoneSimulator::phoneCopies(const QString &phone, const QString &text)
{
    // Append creates the file but not its folder, so a call that makes the phone's folder, such as
    // setProperties(), has to come first.
    QFile copies(stateDir() + QStringLiteral("/phones/") + phone + QStringLiteral("/clipboard-copies.jsonl"));
    if (!copies.open(QIODevice::Append))
        qFatal("phone simulator: cannot write %s", qPrintable(copies.fileName()));
    // Compact JSON escapes line breaks inside the text, so each copy stays on one line of the
    // file, even when the text has several.
    copies.write(QJsonDocument(QJsonObject{{QStringLiteral("text"), text}}).toJson(QJsonDocument::Compact) + '\n');
}

QString PhoneSimulator::localPathOf(const QString &phone, const QString &phonePath) const
{
    // The paths are joined without a separator, so phonePath must start with a slash: phone
    // "galaxy" and "/sdcard/a.jpg" give phones/galaxy/root/sdcard/a.jpg under the state folder.
    return stateDir() + QStringLiteral("/phones/") + phone + QStringLiteral("/root") + phonePath;
}

void PhoneSimulator::makePhoneFolder(const QString &phone, const QString &phonePath)
{
    QDir().mkpath(localPathOf(phone, phonePath));
}

void PhoneSimulator::writePhoneFile(const QString &phone, const QString &phonePath, const QByteArray &content,
                                    const QDateTime &modified)
{
    const QString local = localPathOf(phone, phonePath);
    QDir().mkpath(QFileInfo(local).absolutePath());
    QFile file(local);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("phone simulator: cannot write %s", qPrintable(local));
    file.write(content);
    // The buffered bytes must reach the file before its time is set; written at close instead,
    // they would move the modification time to the present again.
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

void PhoneSimulator::setFault(const QString &commandWords, int exitCode, const QString &stdoutText,
                              const QString &stderrText)
{
    // The words are the key, and a fault, a delay and a hold share the same map: the latest call
    // for the same words replaces the earlier one entirely.
    m_faults.insert(commandWords, QJsonObject{{QStringLiteral("exit"), exitCode},
                                              {QStringLiteral("stdout"), stdoutText},
                                              {QStringLiteral("stderr"), stderrText}});
    writeJson(QStringLiteral("faults.json"), m_faults);
}

void PhoneSimulator::setDelay(const QString &commandWords, double seconds)
{
    m_faults.insert(commandWords, QJsonObject{{QStringLiteral("delay"), seconds}});
    writeJson(QStringLiteral("faults.json"), m_faults);
}

void PhoneSimulator::hold(const QString &commandWords)
{
    // The counter never goes back, so the first hold waits for released-1 and the next for
    // released-2. Holding the same words again therefore does not meet the marker left by an
    // earlier release.
    const QString release = QStringLiteral("released-%1").arg(++m_holds);
    m_faults.insert(commandWords, QJsonObject{{QStringLiteral("hold"), release}});
    writeJson(QStringLiteral("faults.json"), m_faults);
}

void PhoneSimulator::release(const QString &commandWords)
{
    // The words must equal those given to hold(). The marker's name is known only from the fault
    // entry, so after clearFaults(), or a setFault() or setDelay() for the same words, this ends
    // in qFatal.
    const QString release = m_faults.value(commandWords).toObject().value(QStringLiteral("hold")).toString();
    if (release.isEmpty())
        qFatal("phone simulator: nothing held for %s", qPrintable(commandWords));
    // Opening for writing creates the marker, and its existence is the signal; nothing is written
    // to it. The fault entry itself stays.
    QFile file(QDir(stateDir()).filePath(release));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("phone simulator: cannot release %s", qPrintable(commandWords));
}

void PhoneSimulator::clearFaults()
{
    m_faults = {};
    writeJson(QStringLiteral("faults.json"), m_faults);
}

void PhoneSimulator::setForwardPort(const QString &remote, int localPort)
{
    m_forwardPorts.insert(remote, localPort);
    writeJson(QStringLiteral("forward-ports.json"), m_forwardPorts);
}

void PhoneSimulator::setReachable(const QString &endpoint, const QString &phone, const QString &guid)
{
    // The entry is built anew each time, so repeating an endpoint without a guid drops the one it
    // had.
    QJsonObject entry{{QStringLiteral("phone"), phone}};
    if (!guid.isEmpty())
        entry.insert(QStringLiteral("guid"), guid);
    m_reachable.insert(endpoint, entry);
    writeJson(QStringLiteral("reachable.json"), m_reachable);
}

void PhoneSimulator::setToolVersion(const QString &version)
{
    QFile file(stateDir() + QStringLiteral("/tool-version"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("phone simulator: cannot write %s", qPrintable(file.fileName()));
    file.write(version.toUtf8());
}

void PhoneSimulator::setPairingPhone(const QString &endpoint, const QString &code, const QString &guid,
                                     double delaySeconds)
{
    m_pairingPhones.insert(endpoint, QJsonObject{{QStringLiteral("code"), code},
                                                 {QStringLiteral("guid"), guid},
                                                 {QStringLiteral("delay"), delaySeconds}});
    writeJson(QStringLiteral("pairing.json"), m_pairingPhones);
}

void PhoneSimulator::setMdnsServices(const QList<MdnsEntry> &services)
{
    QJsonArray entries;
    for (const MdnsEntry &service : services)
        entries.append(QJsonObject{{QStringLiteral("name"), service.name},
                                   {QStringLiteral("type"), service.type},
                                   {QStringLiteral("address"), service.address}});
    writeJson(QStringLiteral("mdns.json"), entries);
}

QList<PhoneSimulator::Invocation> PhoneSimulator::invocations() const
{
    QList<Invocation> result;
    QFile file(stateDir() + QStringLiteral("/invocations.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Each record ends in a line break, so the split leaves an empty last piece, which is skipped.
    // A line that is not a JSON object still counts as an invocation, with empty argv and time 0.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        Invocation invocation;
        for (const QJsonValue &word : entry.value(QStringLiteral("argv")).toArray())
            invocation.argv.append(word.toString());
        invocation.port = entry.value(QStringLiteral("port")).toString();
        invocation.time = entry.value(QStringLiteral("time")).toDouble();
        result.append(invocation);
    }
    return result;
}

void PhoneSimulator::clearInvocations() { QFile::remove(stateDir() + QStringLiteral("/invocations.jsonl")); }

QJsonArray PhoneSimulator::forwards() const { return readJson(QStringLiteral("forwards.json")).toArray(); }

QJsonArray PhoneSimulator::reverses() const { return readJson(QStringLiteral("reverses.json")).toArray(); }

bool PhoneSimulator::serverRunning() const { return QFile::exists(stateDir() + QStringLiteral("/server-running")); }
