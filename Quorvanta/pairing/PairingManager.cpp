/*
 * Pairs a phone through adb and connects to it in coroutines, of which one flow at a time is
 * current. startQR(), pair() and connect() first call cancelFlow(), which raises m_flow, and then
 * start a coroutine that carries the new number. After a wait, a coroutine checks that the manager
 * still exists and that its number is still m_flow; if not, it ends without changing the step.
 * Progress is shown through setStep() and the other setters, which emit only on a change.
 */
#include "pairing/PairingManager.h"

#include "adb/ADBManager.h"
#include "pairing/AdbPairingSupport.h"
#include "pairing/LastWirelessEndpoint.h"
#include "pairing/MdnsDiscovery.h"
#include "pairing/PairingClock.h"
#include "pairing/QrCode.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

// Both names are matched by containment, so a listed type with an ending such as "._tcp" fits too.
const QString pairingServiceType = QStringLiteral("_adb-tls-pairing");
const QString connectServiceType = QStringLiteral("_adb-tls-connect");
constexpr double qrScale = 12;

// The phone's announced pairing service: ours by name, else the only one there is.
std::optional<MdnsService> pairingTarget(const QList<MdnsService> &services, const QString &serviceName)
{
    QList<MdnsService> candidates;
    for (const MdnsService &service : services) {
        if (service.serviceType.contains(pairingServiceType))
            candidates.append(service);
    }
    for (const MdnsService &candidate : candidates) {
        if (candidate.name == serviceName)
            return candidate;
    }
    // A lone candidate is taken even under another name. With two or more and no match by name
    // nothing is chosen, and the caller goes on polling.
    return candidates.size() == 1 ? std::optional<MdnsService>(candidates.first()) : std::nullopt;
}

QString withoutSecret(QString text, const QString &secret)
{
    // Replacing an empty text would insert the asterisks around every character; connectTo() has
    // no secret and passes an empty one.
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text;
}

} // namespace

// The browser's services come through a function, so each poll sees the list as it stands then,
// not as it was at construction.
PairingManager::PairingManager(QObject *parent)
    : PairingManager(Dependencies{ADBManager::shared(), PairingClock::system(),
                                  [] { return MdnsDiscovery::shared().services(); }, UserDefaults::standard()},
                     parent)
{
}

// Adb, clock and defaults are held by reference and must outlive the manager; only the function
// and the timing are its own.
PairingManager::PairingManager(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
}

PairingManager::~PairingManager() = default;

bool PairingManager::isBusy() const
{
    return m_step == Step::AwaitingScan || m_step == Step::Pairing || m_step == Step::Connecting;
}

QString PairingManager::randomCode(int count)
{
    // 32 characters, without I, O, 0 and 1, so each one carries 5 bits and a code of 10 carries
    // 50. All are letters or digits, which qrPayload() can insert without escaping.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    for (int index = 0; index < count; ++index)
        code.append(alphabet[int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))]);
    return code;
}

QString PairingManager::timeoutText()
{
    return tr("시간이 초과되었습니다. 폰의 ‘무선 디버깅 → QR 코드로 기기 페어링’에서 이 QR을 스캔했는지, 같은 Wi-Fi인지 "
              "확인하세요.");
}

QString PairingManager::qrInfoText()
{
    return tr("페어링은 완료됐습니다. 폰의 무선 디버깅 메인 화면에 표시된 IP:포트로 ‘직접 연결’해 주세요.");
}

QString PairingManager::codeInfoText()
{
    return tr("페어링 성공! 폰의 무선 디버깅 메인 화면에 보이는 IP:포트를 아래 ‘직접 연결’에 입력해 연결을 완료하세요.");
}

void PairingManager::startQR()
{
    cancelFlow();
    setCodes(QStringLiteral("Quorvanta-") + randomCode(8), randomCode(10));
    setQrImage(makeQRImage(qrPayload(m_serviceName, m_password), qrScale));
    setStep(Step::AwaitingScan);
    qCInfo(Log::bridge()).noquote() << "QR pairing started:" << m_serviceName;
    // A QCoro task starts at once and runs on without its handle, so the result needn't be kept.
    // Name and password are passed by value and stay valid when the members change.
    qrFlow(m_flow, m_serviceName, m_password);
}

void PairingManager::pair(const QString &host, qint64 port, const QString &code)
{
    cancelFlow();
    // Set before the flow starts: once adb is known to be too old, codeFlow() can reach the Info
    // step before it returns, and setting Pairing afterwards would hide that.
    setStep(Step::Pairing);
    codeFlow(m_flow, host, port, code);
}

void PairingManager::connect(const QString &host, qint64 port)
{
    cancelFlow();
    setStep(Step::Connecting);
    connectTo(m_flow, host, port, false);
}

void PairingManager::cancelFlow()
{
    // An adb call under way isn't stopped here; its flow finds the number changed and drops the
    // answer. Finished steps such as Connected or Failed stay as they are.
    ++m_flow;
    if (isBusy())
        setStep(Step::Idle);
}

void PairingManager::reset()
{
    cancelFlow();
    // m_canPair is true until a flow has checked the version, so an earlier reset ends in Idle.
    if (m_canPair)
        setStep(Step::Idle);
    else
        setStep(Step::Info, pairingNotice());
    setQrImage({});
    setCodes({}, {});
}

QString PairingManager::pairingNotice() const
{
    return m_canPair || !m_toolMajorVersion ? QString() : AdbPairingSupport::unsupportedNotice(*m_toolMajorVersion);
}

QCoro::Task<QList<MdnsService>> PairingManager::currentServices()
{
    QPointer<PairingManager> self(this);
    const auto listed = co_await m_dependencies.adb.mdnsServices();
    if (!self)
        co_return {};
    // A failed adb listing counts as an empty one, so the browser's services can still be found.
    const QList<MdnsService> fromAdb = listed ? parseMdnsServices(listed->stdoutText) : QList<MdnsService>();
    co_return uniqueById(fromAdb + m_dependencies.browserServices());
}

QCoro::Task<> PairingManager::qrFlow(int flow, QString serviceName, QString password)
{
    QPointer<PairingManager> self(this);
    // False also covers a deleted manager and a replaced flow, so nothing of this object may be
    // touched after it.
    if (!co_await pairingAvailable(flow))
        co_return;
    const std::optional<MdnsService> target = co_await waitForPairingService(flow, serviceName);
    if (!self || !isCurrent(flow))
        co_return;
    if (!target) {
        setStep(Step::Failed, timeoutText());
        co_return;
    }
    if (!co_await pairWith(flow, target->host, target->port, password))
        co_return;

    // The limit starts after pairing, so a slow scan takes nothing from it. With the defaults of
    // 40 s and a 1.5 s pause there are at most 27 polls, fewer when the listings take time.
    const auto deadline = m_dependencies.clock.now() + m_dependencies.timing.connectServiceLimit;
    while (m_dependencies.clock.now() < deadline) {
        // The connect service has a port of its own, different from the pairing port, so it is
        // looked up by the phone's host.
        const std::optional<MdnsService> service = co_await findConnectService(flow, target->host);
        if (!self || !isCurrent(flow))
            co_return;
        if (service) {
            co_await connectTo(flow, service->host, service->port, true);
            co_return;
        }
        co_await m_dependencies.clock.sleep(m_dependencies.timing.pollPause);
        if (!self || !isCurrent(flow))
            co_return;
    }
    // Pairing itself has succeeded by now, so the flow ends with a notice and not as failed.
    setStep(Step::Info, qrInfoText());
}

// Polls until the deadline; a poll that is running when the deadline passes still counts.
QCoro::Task<std::optional<MdnsService>> PairingManager::waitForPairingService(int flow, QString serviceName)
{
    QPointer<PairingManager> self(this);
    const auto deadline = m_dependencies.clock.now() + m_dependencies.timing.scanLimit;
    while (m_dependencies.clock.now() < deadline) {
        const QList<MdnsService> services = co_await currentServices();
        if (!self || !isCurrent(flow))
            co_return std::nullopt;
        if (auto target = pairingTarget(services, serviceName))
            co_return target;
        co_await m_dependencies.clock.sleep(m_dependencies.timing.pollPause);
        if (!self || !isCurrent(flow))
            co_return std::nullopt;
    }
    // Empty means a time-out here but a replaced flow above; qrFlow() tests the flow first, so
    // only a time-out shows its message.
    co_return std::nullopt;
}

QCoro::Task<> PairingManager::codeFlow(int flow, QString host, qint64 port, QString code)
{
    QPointer<PairingManager> self(this);
    if (!co_await pairingAvailable(flow))
        co_return;
    if (!co_await pairWith(flow, host, port, code))
        co_return;
    // Counts tries, not time: by default six lookups with 1.5 s after each, so at least 9 s pass
    // before the notice.
    for (int attempt = 0; attempt < m_dependencies.timing.codeFlowAttempts; ++attempt) {
        const std::optional<MdnsService> service = co_await findConnectService(flow, host);
        if (!self || !isCurrent(flow))
            co_return;
        if (service) {
            co_await connectTo(flow, service->host, service->port, false);
            co_return;
        }
        co_await m_dependencies.clock.sleep(m_dependencies.timing.pollPause);
        if (!self || !isCurrent(flow))
            co_return;
    }
    setStep(Step::Info, codeInfoText());
}

// Sets the pairing step, runs "adb pair" and on success moves on to connecting; a failure
// ends the flow. A flow cancelled meanwhile writes nothing.
QCoro::Task<bool> PairingManager::pairWith(int flow, QString host, qint64 port, QString secret)
{
    QPointer<PairingManager> self(this);
    setStep(Step::Pairing);
    const auto paired = co_await m_dependencies.adb.pair(host, port, secret);
    if (!self || !isCurrent(flow))
        co_return false;
    if (!paired) {
        // The secret goes along so that fail() can mask it if adb's message repeats it.
        fail(paired.error(), secret);
        co_return false;
    }
    setStep(Step::Connecting);
    co_return true;
}

QCoro::Task<> PairingManager::connectTo(int flow, QString host, qint64 port, bool logConnection)
{
    QPointer<PairingManager> self(this);
    const auto connected = co_await m_dependencies.adb.connect(host, port);
    if (!self || !isCurrent(flow))
        co_return;
    if (!connected) {
        fail(connected.error(), {});
        co_return;
    }
    if (logConnection)
        qCInfo(Log::bridge()).noquote() << "wireless connected:" << *connected;
    const QString endpoint = host + u':' + QString::number(port);
    // Saved before the step changes, so a listener that reacts to Connected runs after the save.
    saveLastWirelessEndpoint(endpoint, m_dependencies.defaults);
    setStep(Step::Connected, endpoint);
}

QCoro::Task<std::optional<MdnsService>> PairingManager::findConnectService(int flow, QString host)
{
    QPointer<PairingManager> self(this);
    const QList<MdnsService> services = co_await currentServices();
    if (!self || !isCurrent(flow))
        co_return std::nullopt;
    for (const MdnsService &service : services) {
        // Hosts are compared as text. Without this test, another phone on the network could be
        // connected instead.
        if (service.serviceType.contains(connectServiceType) && service.host == host)
            co_return service;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> PairingManager::pairingAvailable(int flow)
{
    QPointer<PairingManager> self(this);
    if (!m_toolChecked) {
        const auto version = co_await m_dependencies.adb.version();
        if (!self)
            co_return false;
        // Stored before the flow is checked, so a cancelled flow still leaves the answer to the
        // next. A failed query counts as checked too and isn't repeated.
        m_toolChecked = true;
        m_toolMajorVersion = version ? AdbPairingSupport::toolMajorVersion(*version) : std::nullopt;
        // An unknown version counts as able to pair, which leaves the outcome to the pair command
        // itself.
        setCanPair(!m_toolMajorVersion || *m_toolMajorVersion >= AdbPairingSupport::firstPairingVersion);
    }
    if (!isCurrent(flow))
        co_return false;
    if (m_canPair)
        co_return true;
    // With this adb the code on show can't lead to a pairing, so it goes before the notice
    // appears.
    setQrImage({});
    setStep(Step::Info, pairingNotice());
    co_return false;
}

void PairingManager::fail(const ADBError &error, const QString &secret)
{
    setStep(Step::Failed, withoutSecret(error.description(), secret));
}

void PairingManager::setStep(Step step, const QString &text)
{
    // Step and text must both match: a second failure with another message still has to signal.
    if (step == m_step && text == m_stepText)
        return;
    m_step = step;
    m_stepText = text;
    emit stepChanged();
}

void PairingManager::setQrImage(const QImage &image)
{
    if (image == m_qrImage)
        return;
    m_qrImage = image;
    emit qrImageChanged();
}

void PairingManager::setCodes(const QString &serviceName, const QString &password)
{
    // The password has no signal of its own and is set before the early return; otherwise an
    // unchanged name would keep the old password.
    m_password = password;
    if (serviceName == m_serviceName)
        return;
    m_serviceName = serviceName;
    emit serviceNameChanged();
}

void PairingManager::setCanPair(bool canPair)
{
    if (canPair == m_canPair)
        return;
    m_canPair = canPair;
    emit canPairChanged();
}
