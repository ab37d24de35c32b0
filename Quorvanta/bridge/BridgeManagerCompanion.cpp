#include "adb/ADBManager.h"
#include "adb/BundledTool.h"
#include "bridge/BridgeManager.h"
#include "bridge/ConnectionCode.h"
#include "platform/Log.h"
#include "platform/NextEmission.h"
#include "platform/LogRedaction.h"
#include "platform/UserDefaults.h"

#include <QElapsedTimer>

#include <qcoro/qcorotimer.h>

namespace {

const QString companionPackage = QStringLiteral("dev.bremmarod.quorvanta");
const QString companionApk = QStringLiteral("QuorvantaCompanion.apk");
const QString legacyTokenKey = QStringLiteral("bridgeToken");

// adb -s <serial> shell <words...>, one argument per word.
QStringList phoneShell(const QString &serial, const QStringList &words)
{
    return QStringList{QStringLiteral("-s"), serial, QStringLiteral("shell")} + words;
}

QString preferencesPath()
{
    return QStringLiteral("/data/data/") + companionPackage + QStringLiteral("/shared_prefs/quorvanta.xml");
}

// A code that is stored or sent must never reach a log line or a diagnostics report, in
// either the form it was typed in or the one it is sent in.
void keepOutOfLogs(const QString &code)
{
    LogRedaction::addSecret(code);
    LogRedaction::addSecret(ConnectionCode::normalized(code));
}

} // namespace

// An older version kept the code in the settings file: it leaves the file and moves into the
// keyring once the keyring has answered. The keyring is read in the background.
void BridgeManager::loadToken()
{
    const auto legacy = m_defaults.object(legacyTokenKey);
    if (legacy)
        m_defaults.remove(legacyTokenKey);
    if (legacy && legacy->isString())
        adoptKnownToken(legacy->toString());
    m_tokenLoading = true;
    [](QPointer<BridgeManager> self) -> QCoro::Task<> {
        QElapsedTimer waited;
        waited.start();
        const TokenLoad loaded = co_await self->m_tokenStore->load();
        if (!self)
            co_return;
        // A store that gave up has said why; a late answer is worth a line of its own.
        if (loaded.answered && std::chrono::milliseconds(waited.elapsed()) > self->m_timing.keyringGrace)
            qCInfo(Log::bridge(), "the keyring answered after %lld ms", qint64(waited.elapsed()));
        self->finishTokenLoad(loaded);
    }(QPointer<BridgeManager>(this));
}

// A code read or tried meanwhile wins over the stored one, and is stored instead.
void BridgeManager::finishTokenLoad(const TokenLoad &loaded)
{
    m_tokenLoading = false;
    m_keyringAnswered = loaded.answered;
    m_keyringCode = loaded.code;
    if (loaded.code)
        keepOutOfLogs(*loaded.code);
    if (m_token.isEmpty() && loaded.code)
        adoptKnownToken(*loaded.code);
    else
        storeTokenInKeyring();
    emit tokenLoadFinished();
}

// Typed in the gate (every edit) or read from the phone. Nothing is stored or masked in the log
// before an attempt uses it, so the letters of a half-typed code stay readable in log lines.
void BridgeManager::setToken(const QString &token)
{
    if (token == m_token)
        return;
    adoptToken(token);
}

// A code that was stored before, or that an attempt sends, is kept out of the logs and stored.
void BridgeManager::adoptKnownToken(const QString &token)
{
    adoptToken(token);
    keepTokenForAttempt();
}

void BridgeManager::keepTokenForAttempt()
{
    keepOutOfLogs(m_token);
    m_tokenInUse = true;
    storeTokenInKeyring();
}

// Once per start at most, only a code in use, and only into a keyring that answered the load:
// a locked one would ask the user to unlock it again.
void BridgeManager::storeTokenInKeyring()
{
    if (!m_keyringAnswered || m_keyringStoreAsked || !m_tokenInUse || m_token.isEmpty() || m_keyringCode == m_token)
        return;
    m_keyringStoreAsked = true;
    m_keyringCode = m_token;
    m_tokenStore->save(m_token);
}

// A changed code is a new chance: the failure bookkeeping starts over.
void BridgeManager::adoptToken(const QString &token)
{
    m_token = token;
    m_tokenInUse = false;
    emit tokenChanged();
    m_connectFailures = 0;
    m_forceTokenReread = false;
    m_gaveUpAwaitingRepair = false;
}

QString BridgeManager::normalizedToken() const
{
    return ConnectionCode::normalized(m_token);
}

bool BridgeManager::tokenUsable() const
{
    return ConnectionCode::isUsable(m_token);
}

bool BridgeManager::carriesCompanion()
{
    return BundledTool::url(companionApk).has_value();
}

QCoro::Task<bool> BridgeManager::installCompanion(QString serial)
{
    QPointer<BridgeManager> self(this);
    const QStringList launch = phoneShell(
        serial, {QStringLiteral("am"), QStringLiteral("start"), QStringLiteral("-n"), companionPackage + QStringLiteral("/.MainActivity")});
    const auto apk = BundledTool::url(companionApk);
    if (!apk) {
        co_await m_adb.run(launch);
        co_return false;
    }
    const auto installed = co_await m_adb.install(serial, *apk);
    if (!self)
        co_return false;
    if (!installed) {
        qCWarning(Log::bridge(), "companion install failed: %s", qUtf8Printable(installed.error().description()));
        co_return false;
    }
    const QStringList stop = phoneShell(serial, {QStringLiteral("am"), QStringLiteral("force-stop"), companionPackage});
    co_await m_adb.run(stop);
    if (!self)
        co_return true;
    co_await m_adb.run(launch);
    co_return true;
}

QCoro::Task<bool> BridgeManager::prepareToken(QString serial)
{
    QPointer<BridgeManager> self(this);
    // An unlocked keyring answers within the grace; a locked one does not hold the connection.
    if (m_tokenLoading && !tokenUsable()) {
        const bool answered = co_await nextEmission(this, &BridgeManager::tokenLoadFinished, m_timing.keyringGrace);
        if (!self)
            co_return false;
        if (!answered)
            qCInfo(Log::bridge(), "the keyring has not answered yet; reading the connection code from the phone meanwhile");
    }
    if (tokenUsable() && !m_forceTokenReread)
        co_return true;
    const auto read = co_await readPairingToken(serial);
    if (!self)
        co_return false;
    m_forceTokenReread = false;
    if (read && ConnectionCode::length(*read) >= ConnectionCode::minimumLength) {
        setToken(*read);
        m_forceTokenReread = false;
        co_return true;
    }
    co_return tokenUsable();
}

QCoro::Task<std::optional<QString>> BridgeManager::readPairingToken(QString serial)
{
    QPointer<BridgeManager> self(this);
    if (auto code = co_await readTokenViaRunAs(serial))
        co_return code;
    if (!self || m_autoPairStarted.contains(serial))
        co_return std::nullopt;
    m_autoPairStarted.insert(serial);
    const QStringList startService =
        phoneShell(serial, {QStringLiteral("am"), QStringLiteral("start-foreground-service"), QStringLiteral("-n"),
                            companionPackage + QStringLiteral("/.service.BridgeService")});
    co_await m_adb.run(startService);
    if (!self)
        co_return std::nullopt;
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(m_timing.serviceStartWait);
    co_await wait;
    if (!self)
        co_return std::nullopt;
    co_return co_await readTokenViaRunAs(serial);
}

QCoro::Task<std::optional<QString>> BridgeManager::readTokenViaRunAs(QString serial)
{
    const QStringList read = phoneShell(serial, {QStringLiteral("run-as"), companionPackage, QStringLiteral("cat"), preferencesPath()});
    const auto result = co_await m_adb.run(read);
    if (!result || result->exitCode != 0)
        co_return std::nullopt;
    co_return ConnectionCode::fromPreferences(result->stdoutText);
}
