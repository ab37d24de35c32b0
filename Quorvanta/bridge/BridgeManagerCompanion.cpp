#include "adb/ADBManager.h"
#include "adb/BundledTool.h"
#include "bridge/BridgeManager.h"
#include "bridge/ConnectionCode.h"
#include "platform/Log.h"
#include "platform/NextEmission.h"
#include "platform/LogRedaction.h"
#include "platform/UserDefaults.h"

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

} // namespace

// An older version kept the code in the settings file: it moves into the keyring and leaves
// the file. Otherwise the keyring is read in the background; the first attempt waits for it.
void BridgeManager::loadToken()
{
    const auto legacy = m_defaults.object(legacyTokenKey);
    if (legacy && legacy->isString()) {
        setToken(legacy->toString());
        m_defaults.remove(legacyTokenKey);
        return;
    }
    if (legacy)
        m_defaults.remove(legacyTokenKey);
    m_tokenLoading = true;
    [](QPointer<BridgeManager> self) -> QCoro::Task<> {
        const auto stored = co_await self->m_tokenStore->load();
        if (!self)
            co_return;
        self->m_tokenLoading = false;
        if (stored && self->m_token.isEmpty())
            self->adoptToken(*stored);
        emit self->tokenLoadFinished();
    }(QPointer<BridgeManager>(this));
}

void BridgeManager::setToken(const QString &token)
{
    if (token == m_token)
        return;
    m_tokenStore->save(token);
    adoptToken(token);
}

// A changed code is a new chance: the failure bookkeeping starts over.
void BridgeManager::adoptToken(const QString &token)
{
    m_token = token;
    // The code must never reach a log line or a diagnostics report.
    LogRedaction::addSecret(token);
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
    if (m_tokenLoading)
        co_await nextEmission(this, &BridgeManager::tokenLoadFinished);
    if (!self)
        co_return false;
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
