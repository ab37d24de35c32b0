/*
 * Turns the login item on and off and checks the result both through isEnabled() and in the
 * autostart entry on disk. The tests share that one path, so the fixture removes the file before
 * each of them. One test blocks the path to provoke a failure and catches the log output with a
 * message handler of its own.
 */
#include "platform/loginitem/LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QStringList criticalLines;

// qInstallMessageHandler takes a plain function, which cannot capture, so the lines go to a
// variable outside it.
void recordCritical(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg)
        criticalLines.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
}

QByteArray entryText()
{
    QFile file(LoginItem::autostartFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeEntry(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(LoginItem::autostartFilePath()).absolutePath());
    QFile file(LoginItem::autostartFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class LoginItemTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(LoginItem::autostartFilePath()); }
};

TEST_F(LoginItemTest, EnablingWritesAnAutostartEntryForThisProgram)
{
    EXPECT_FALSE(LoginItem::isEnabled());
    EXPECT_TRUE(setLoginItem(true));
    EXPECT_TRUE(LoginItem::isEnabled());
    const QByteArray text = entryText();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));
    EXPECT_TRUE(setLoginItem(true));

    EXPECT_TRUE(setLoginItem(false));
    EXPECT_FALSE(QFile::exists(LoginItem::autostartFilePath()));
    EXPECT_TRUE(setLoginItem(false));
}

TEST_F(LoginItemTest, SwitchedOffEntryCountsAsDisabled)
{
    writeEntry("[Desktop Entry]\nType=Application\nExec=quorvanta\nHidden=true\n");
    EXPECT_FALSE(LoginItem::isEnabled());
    // The entry already counts as off, so switching off succeeds and leaves the file in place.
    EXPECT_TRUE(setLoginItem(false));
    EXPECT_TRUE(QFile::exists(LoginItem::autostartFilePath()));

    EXPECT_TRUE(setLoginItem(true));
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_FALSE(entryText().contains("Hidden=true"));
}

TEST_F(LoginItemTest, FailureReturnsFalseWithOneErrorLineInTheAppCategory)
{
    // A folder where the entry should be cannot be replaced by a file, not even by root.
    ASSERT_TRUE(QDir().mkpath(LoginItem::autostartFilePath()));
    criticalLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordCritical);
    const bool result = setLoginItem(true);
    // The old handler comes back before the checks, as a failed ASSERT would leave the test early.
    qInstallMessageHandler(previous);
    // SetUp removes a file but not a folder, so without this line the path would stay blocked for
    // later tests.
    QDir(LoginItem::autostartFilePath()).removeRecursively();

    EXPECT_FALSE(result);
    ASSERT_EQ(criticalLines.size(), 1);
    EXPECT_TRUE(criticalLines.first().startsWith(QStringLiteral("dev.bremmarod.quorvanta.app login item toggle failed: ")));
}

} // namespace
