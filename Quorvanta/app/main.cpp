#include "platform/LogFile.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvanta"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("bremmarod.dev"));
    LogFile::install();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &application,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));
    return QGuiApplication::exec();
}
