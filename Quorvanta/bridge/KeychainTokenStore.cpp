#include "bridge/KeychainTokenStore.h"

#include "platform/Log.h"
#include "platform/NextEmission.h"

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString service = QStringLiteral("dev.bremmarod.quorvanta");
const QString key = QStringLiteral("bridgeToken");

// What a read job answered, and whether its load had given up on it by then.
struct PendingRead
{
    std::optional<TokenLoad> answer;
    bool gaveUp = false;
};

TokenLoad loadFrom(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return TokenLoad{true, static_cast<const QKeychain::ReadPasswordJob &>(job).textData()};
    case QKeychain::EntryNotFound:
        return TokenLoad{true, std::nullopt};
    default:
        qCInfo(Log::bridge()) << "keyring unavailable; the connection code is kept in memory";
        return TokenLoad{};
    }
}

} // namespace

KeychainTokenStore::KeychainTokenStore(std::chrono::milliseconds loadDeadline)
    : m_loadDeadline(loadDeadline)
{
}

// The keyring library takes no request back: a job lives until its answer comes, however late,
// and deletes itself after it. Deleting it earlier would leave the library calling a dead job.
QCoro::Task<TokenLoad> KeychainTokenStore::load()
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    auto pending = std::make_shared<PendingRead>();
    QObject::connect(job, &QKeychain::Job::finished, [pending](QKeychain::Job *done) {
        if (pending->gaveUp)
            qCInfo(Log::bridge(), "the keyring answered after the load gave up; its answer is not used");
        else
            pending->answer = loadFrom(*done);
    });
    job->start();
    co_await nextEmission(job, &QKeychain::Job::finished, m_loadDeadline);
    if (pending->answer)
        co_return *pending->answer;
    pending->gaveUp = true;
    qCInfo(Log::bridge()) << "the keyring did not answer in" << std::chrono::duration<double>(m_loadDeadline).count()
                          << "s; the connection code is kept in memory";
    co_return TokenLoad{};
}

void KeychainTokenStore::save(const QString &code)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(code);
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job *done) {
        if (done->error() != QKeychain::NoError)
            qCInfo(Log::bridge()) << "keyring unavailable; the connection code is kept in memory";
    });
    job->start();
}
