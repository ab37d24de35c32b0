#include "bridge/KeychainTokenStore.h"

#include "platform/Log.h"
#include "platform/NextEmission.h"

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString service = QStringLiteral("dev.bremmarod.quorvanta");
const QString key = QStringLiteral("bridgeToken");
// A locked keyring asks the user to unlock it; that prompt may stay unanswered.
constexpr std::chrono::seconds loadDeadline{60};

} // namespace

QCoro::Task<TokenLoad> KeychainTokenStore::load()
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    const bool finished = co_await nextEmission(job.get(), &QKeychain::Job::finished, loadDeadline);
    if (!finished) {
        qCInfo(Log::bridge()) << "the keyring did not answer in" << loadDeadline.count()
                              << "s; the connection code is kept in memory";
        co_return TokenLoad{};
    }
    switch (job->error()) {
    case QKeychain::NoError:
        co_return TokenLoad{true, job->textData()};
    case QKeychain::EntryNotFound:
        co_return TokenLoad{true, std::nullopt};
    default:
        qCInfo(Log::bridge()) << "keyring unavailable; the connection code is kept in memory";
        co_return TokenLoad{};
    }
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
