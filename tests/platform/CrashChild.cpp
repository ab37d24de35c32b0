// A program that starts the crash reporter on the queue folder it is given and then crashes.
#include "platform/crash/CrashClient.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    CrashClient client(QString::fromLocal8Bit(argv[1]));
    client.start([](CrashOptions &options) { options.dsn.clear(); });
    std::raise(SIGSEGV);
    return 0;
}
