#include "adb/ADBManager.h"
#include "adb/DeviceManager.h"
#include "platform/LogFile.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quorvanta"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("bremmarod.dev"));
    LogFile::install();

    // The adb server restart is not awaited: polling starts at once beside it.
    ADBManager::shared().ensureServer();
    DeviceManager deviceManager;
    deviceManager.startPolling();

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("deviceManager"), &deviceManager);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &application,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));
    return QGuiApplication::exec();
}
