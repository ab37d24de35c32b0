#include "bridge/KeychainTokenStore.h"

#include "platform/Log.h"
#include "platform/NextEmission.h"

#include <qt6keychain/keychain.h>


#include <memory>

namespace {

const QString service = QStringLiteral("dev.bremmarod.quorvanta");
const QString key = QStringLiteral("bridgeToken");

} // namespace

QCoro::Task<std::optional<QString>> KeychainTokenStore::load()
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    // The keyring answers quickly or not at all; a locked one may ask the user, so wait a while.
    const bool finished = co_await nextEmission(job.get(), &QKeychain::Job::finished, std::chrono::seconds(60));
    if (!finished || job->error() != QKeychain::NoError) {
        if (finished && job->error() != QKeychain::EntryNotFound)
            qCInfo(Log::bridge()) << "keyring unavailable; the connection code is kept in memory";
        co_return std::nullopt;
    }
    co_return job->textData();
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
