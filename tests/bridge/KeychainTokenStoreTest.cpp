#include "bridge/KeychainTokenStore.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// On a session bus without a keyring the code stays in memory only: nothing is found, and
// nothing lands in a file of the private home.
TEST(KeychainTokenStoreTest, WithoutAKeyringNothingIsKeptAndNothingIsWrittenInTheClear)
{
    const QString code = QStringLiteral("SECRETCODE1234");
    KeychainTokenStore store;
    store.save(code);
    QTest::qWait(1500);

    QElapsedTimer clock;
    clock.start();
    const TokenLoad loaded = QCoro::waitFor(store.load());
    // Not an answer: the bridge asks no store of it either.
    EXPECT_FALSE(loaded.answered);
    EXPECT_EQ(loaded.code, std::nullopt);
    EXPECT_LT(clock.elapsed(), 10000);

    QDirIterator files(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains(code.toUtf8())) << file.fileName().toStdString();
        }
    }
}

} // namespace
