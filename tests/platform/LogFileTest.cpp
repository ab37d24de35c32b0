/*
 * Writes messages through LogFile into a temporary folder and reads the files back, to check the
 * form of a line and the move to a backup at the size limit.
 */
#include "platform/LogFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LogFileTest, WritesLevelCategoryAndMessage)
{
    QTemporaryDir folder;
    // The "state" folder does not exist yet, so LogFile has to create it.
    LogFile log(folder.filePath(QStringLiteral("state/quorvanta.log")));
    QMessageLogContext context(nullptr, 0, nullptr, "dev.bremmarod.quorvanta.adb");
    log.write(QtDebugMsg, context, QStringLiteral("run: adb devices -l"));

    const QByteArray content = readAll(log.path());
    EXPECT_TRUE(content.contains("debug [dev.bremmarod.quorvanta.adb] run: adb devices -l\n"));
}

TEST(LogFileTest, RotatesIntoOneBackupWhenFull)
{
    QTemporaryDir folder;
    LogFile log(folder.filePath(QStringLiteral("quorvanta.log")), 200);
    QMessageLogContext context;
    // Twenty texts of 29 or 30 characters make 590 in all, well past the limit of 200.
    for (int line = 0; line < 20; ++line)
        log.write(QtInfoMsg, context, QStringLiteral("line %1 with some padding text").arg(line));

    EXPECT_TRUE(QFile::exists(log.rotatedPath()));
    EXPECT_LT(QFile(log.path()).size(), 200);
    EXPECT_TRUE(readAll(log.path()).contains("line 19"));
}

} // namespace
