/*
 * Checks how Shell runs programs and how it finds and switches network connections through nmcli.
 * A fake nmcli script, put first on PATH, answers with a fixed table or a chosen exit code and
 * leaves its arguments in a file, which the tests read back. PATH belongs to the whole process, so
 * the fake must be alive while Shell runs.
 */
#include "adb/NetworkManagerCli.h"
#include "adb/Shell.h"

#include "Printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An nmcli on PATH that records its arguments and prints a fixed device table.
class FakeNmcli
{
public:
    // switchExitCode is returned just for calls whose first argument isn't -t; the table always
    // exits with 0.
    explicit FakeNmcli(int switchExitCode = 0) : m_previousPath(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath(QStringLiteral("nmcli")));
        script.open(QIODevice::WriteOnly);
        // Two layers of escaping apply: the C++ literal leaves two backslashes before the colon,
        // and the shell's printf turns them into one, so the output is Cafe\: Guest.
        script.write("#!/bin/sh\n"
                     "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                     "if [ \"$1\" = -t ]; then\n"
                     "  printf 'enp0s31f6:ethernet:Wired connection 1\\n'\n"
                     "  printf 'wlp2s0:wifi:Cafe\\\\: Guest\\n'\n"
                     "  printf 'lo:loopback:\\n'\n"
                     "  exit 0\n"
                     "fi\n"
                     "exit " + QByteArray::number(switchExitCode) + "\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // The old PATH stays behind the folder because the script itself needs dirname.
        qputenv("PATH", m_folder.path().toUtf8() + ':' + m_previousPath);
    }
    // Runs before m_folder is destroyed, so PATH stops naming the folder before it is deleted.
    ~FakeNmcli() { qputenv("PATH", m_previousPath); }

    // Each call of the script overwrites the file, so this is the latest call, one argument per
    // line. Skipping empty parts drops the end after the last newline, and would drop an empty
    // argument too.
    QStringList lastArguments() const
    {
        QFile file(m_folder.filePath(QStringLiteral("arguments")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previousPath;
};

TEST(ShellTest, RunReportsOutputsAndOnlyLaunchErrorsFail)
{
    // Exit code 4 still yields a value; only a program that can't be started yields none.
    const auto result = QCoro::waitFor(Shell::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                                                              QStringLiteral("echo out; echo err >&2; exit 4")}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (Shell::Out{4, QStringLiteral("out\n"), QStringLiteral("err\n")}));
    EXPECT_FALSE(QCoro::waitFor(Shell::run(QStringLiteral("/nonexistent/tool"), {})).has_value());
}

TEST(ShellTest, TerseFieldsUndoNmcliEscapes)
{
    // The parser sees a:b\:c:d\\e: and splits at bare colons only; the closing colon yields a
    // fourth, empty field.
    EXPECT_EQ(NetworkManagerCli::terseFields(u"a:b\\:c:d\\\\e:"),
              QStringList({QStringLiteral("a"), QStringLiteral("b:c"), QStringLiteral("d\\e"), QString()}));
}

TEST(ShellTest, FindsTheConnectionOfAnInterface)
{
    FakeNmcli nmcli;
    // lo is in the table but has no connection name, eth9 isn't in it, and the upper-case name
    // shows that matching is case-sensitive.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("enp0s31f6"), QStringLiteral("Wired connection 1")},
        {QStringLiteral("wlp2s0"), QStringLiteral("Cafe: Guest")},
        {QStringLiteral("ENP0S31F6"), std::nullopt},
        {QStringLiteral("lo"), std::nullopt},
        {QStringLiteral("eth9"), std::nullopt},
    };
    for (const auto &[interfaceName, connection] : cases)
        EXPECT_EQ(QCoro::waitFor(Shell::listHardwarePorts(interfaceName)), connection) << qPrintable(interfaceName);
    EXPECT_EQ(nmcli.lastArguments(), NetworkManagerCli::deviceStatusArguments());
}

TEST(ShellTest, SwitchesAConnectionByName)
{
    {
        FakeNmcli nmcli;
        EXPECT_TRUE(QCoro::waitFor(Shell::setNetworkServiceEnabled(QStringLiteral("Wired connection 1"), false)));
        EXPECT_EQ(nmcli.lastArguments(), QStringList({QStringLiteral("connection"), QStringLiteral("down"),
                                                      QStringLiteral("id"), QStringLiteral("Wired connection 1")}));
    }
    // Exit code 4 must come back as false. value(1) gives an empty string if nothing was recorded,
    // so the check fails instead of reading out of range.
    FakeNmcli refusing(4);
    EXPECT_FALSE(QCoro::waitFor(Shell::setNetworkServiceEnabled(QStringLiteral("Wired connection 1"), true)));
    EXPECT_EQ(refusing.lastArguments().value(1), QStringLiteral("up"));
}

} // namespace
