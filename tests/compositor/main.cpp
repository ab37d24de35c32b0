// lending_compositor [--exporter-version 1|2] [--withhold-handles] COMMAND [ARGUMENT...]
// Runs COMMAND as the only client of a private Wayland compositor (xdg-shell, shared-memory
// buffers, one output) that lends windows to other programs by xdg-foreign, recording each handle
// it issues and takes back in the file that QUORVANTA_TEST_LENT_WINDOWS names to COMMAND (in
// XDG_RUNTIME_DIR, which must be a private folder); exits with COMMAND's status. Withholding
// handles, it never tells a client the handle of what it lends, and QUORVANTA_TEST_HANDLES_WITHHELD
// is set for COMMAND. The compositor
// draws nothing: it answers each frame at once, so clients render as on a desktop.
#include "ForeignExporter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QWindow>
#include <QWaylandCompositor>
#include <QWaylandOutput>
#include <QWaylandSurface>
#include <QWaylandXdgShell>

namespace {

void answerFrames(QWaylandSurface *surface)
{
    QObject::connect(surface, &QWaylandSurface::redraw, surface, [surface] {
        surface->frameStarted();
        surface->sendFrameCallbacks();
    });
}

QProcessEnvironment clientEnvironment(const QString &socketName, const QString &recordPath, ForeignExporter::Handles handles)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("QUORVANTA_TEST_LENT_WINDOWS"), recordPath);
    if (handles == ForeignExporter::Handles::Withheld)
        environment.insert(QStringLiteral("QUORVANTA_TEST_HANDLES_WITHHELD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

} // namespace

int main(int argc, char *argv[])
{
    // The compositor's own window system is none: it shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Clients draw into shared memory here: no graphics hardware is looked for, nor missed.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.waylandcompositor.hardwareintegration.warning=false"));
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("exporter-version"), QStringLiteral("xdg-foreign version offered"), QStringLiteral("1|2"),
                      QStringLiteral("2")});
    parser.addOption({QStringLiteral("withhold-handles"), QStringLiteral("Never tell a client the handle of what it lends")});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("Client to run"));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        parser.showHelp(2);

    QWaylandCompositor compositor;
    compositor.setSocketName(QStringLiteral("lending-%1").arg(QCoreApplication::applicationPid()).toUtf8());
    compositor.setUseHardwareIntegrationExtension(false);
    QWaylandXdgShell xdgShell(&compositor);
    QWindow screen;
    screen.resize(1280, 800);
    QWaylandOutput output(&compositor, &screen);
    output.addMode(QWaylandOutputMode(QSize(1280, 800), 60000), true);
    QObject::connect(&compositor, &QWaylandCompositor::surfaceCreated, &answerFrames);
    compositor.create();
    const QString socketName = QString::fromUtf8(compositor.socketName());
    const QString recordPath = QStringLiteral("%1/%2.lent").arg(qEnvironmentVariable("XDG_RUNTIME_DIR"), socketName);
    const auto handles =
        parser.isSet(QStringLiteral("withhold-handles")) ? ForeignExporter::Handles::Withheld : ForeignExporter::Handles::Told;
    const ForeignExporter exporter(compositor.display(), parser.value(QStringLiteral("exporter-version")).toInt(), handles, recordPath);

    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.setProcessEnvironment(clientEnvironment(socketName, recordPath, handles));
    QObject::connect(&client, &QProcess::finished, &app, [&](int status, QProcess::ExitStatus how) {
        app.exit(how == QProcess::NormalExit ? status : 1);
    });
    QObject::connect(&client, &QProcess::errorOccurred, &app, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCritical("%s did not start", qPrintable(arguments.at(0)));
            app.exit(1);
        }
    });
    client.start(arguments.at(0), arguments.mid(1));
    return app.exec();
}
