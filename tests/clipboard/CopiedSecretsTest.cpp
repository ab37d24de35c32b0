#include "clipboard/CopiedSecrets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Owner, group and others, as `ls -l` shows them.
QFile::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

class CopiedSecretsTest : public ::testing::Test
{
protected:
    CopiedSecrets::Clock clock()
    {
        return [this] { return now; };
    }

    QByteArray everythingStored() const
    {
        QByteArray stored;
        QDirIterator files(folder(), QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                stored += file.readAll();
        }
        return stored;
    }

    QString folder() const { return root.filePath(QStringLiteral("quorvanta")); }

    QTemporaryDir root;
    QDateTime now = QDateTime::currentDateTimeUtc();
};

// The next run of the program knows the codes this one copied, for a day; never in the clear.
TEST_F(CopiedSecretsTest, ANewRunKnowsTheCodesOfTheLastUntilTheyExpire)
{
    CopiedSecrets thisRun(folder(), clock());
    thisRun.remember(QStringLiteral("616161"));
    now = now.addSecs(60);
    thisRun.remember(QStringLiteral("727272"));

    CopiedSecrets nextRun(folder(), clock());
    EXPECT_TRUE(nextRun.contains(QStringLiteral("616161")));
    EXPECT_TRUE(nextRun.contains(QStringLiteral("727272")));
    EXPECT_FALSE(nextRun.contains(QStringLiteral("616162")));
    EXPECT_FALSE(nextRun.contains(QString()));

    now = now.addSecs(std::chrono::seconds(CopiedSecrets::lifetime).count() - 30);
    EXPECT_FALSE(nextRun.contains(QStringLiteral("616161")));
    EXPECT_TRUE(nextRun.contains(QStringLiteral("727272")));

    const QByteArray stored = everythingStored();
    EXPECT_FALSE(stored.contains("616161"));
    EXPECT_FALSE(stored.contains("727272"));
    // A digest without the key would give a six-digit code away at once: the key is random.
    EXPECT_FALSE(stored.contains(QCryptographicHash::hash("727272", QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(modeOf(folder()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDirIterator files(folder(), QDir::Files);
    while (files.hasNext())
        EXPECT_EQ(modeOf(files.next()), QFile::ReadOwner | QFile::WriteOwner);
}

// Files another hand changed or cut short hold no secrets, and are made anew.
TEST_F(CopiedSecretsTest, DamagedFilesRememberNothingAndAreMadeAnew)
{
    CopiedSecrets secrets(folder(), clock());
    secrets.remember(QStringLiteral("616161"));
    const QStringList names = QDir(folder()).entryList(QDir::Files);
    ASSERT_EQ(names.size(), 2);
    for (const QString &name : names) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{[not what was written");
    }
    EXPECT_FALSE(secrets.contains(QStringLiteral("616161")));
    secrets.remember(QStringLiteral("727272"));
    EXPECT_TRUE(CopiedSecrets(folder(), clock()).contains(QStringLiteral("727272")));
    EXPECT_FALSE(CopiedSecrets(folder(), clock()).contains(QStringLiteral("616161")));
}

} // namespace
