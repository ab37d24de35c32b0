#include "support/WaylandDesktop.h"

#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>
#include <memory>

namespace WaylandDesktop {

namespace {

constexpr int programDeadlineMs = 10000;

// A trace of the test's own Wayland connection is not theirs: wl-copy's copy serving the text
// would write its trace into a pipe nobody reads any more, and die of it, taking its text along.
QProcessEnvironment otherProgramsEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DEBUG"));
    return environment;
}

// The test's own events go on meanwhile: a program that pastes our selection waits for this
// process to hand over the data. wl-copy leaves a copy of itself serving the text until another
// selection replaces it.
QProcess::ExitStatus run(QProcess &program, const QString &name, const QStringList &arguments)
{
    if (program.processEnvironment().isEmpty())
        program.setProcessEnvironment(otherProgramsEnvironment());
    program.start(name, arguments);
    if (!QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, programDeadlineMs)) {
        program.kill();
        program.waitForFinished(programDeadlineMs);
        return QProcess::CrashExit;
    }
    return program.exitStatus();
}

// X11 programs reach the clipboard through the bridge's display, not the one the compositor runs on.
QProcessEnvironment onXWayland()
{
    QProcessEnvironment environment = otherProgramsEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), environment.value(QStringLiteral("XWAYLAND_DISPLAY")));
    return environment;
}

// Mutter takes input only from its remote desktop session, which tests/support/with-mutter keeps
// open and drives by the lines written to its pipe. Without a reader (the script ended) opening
// fails at once rather than waiting for one.
void mutterInput(const QByteArray &line)
{
    const QByteArray path = qgetenv("QUORVANTA_TEST_POINTER");
    const int pipe = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0) {
        qWarning("mutter's input script does not read %s", path.constData());
        return;
    }
    const QByteArray command = line + '\n';
    if (::write(pipe, command.constData(), command.size()) != command.size())
        qWarning("mutter's input script did not take \"%s\"", line.constData());
    ::close(pipe);
}

void fakeInput(const std::function<void(Display *)> &send)
{
    const std::unique_ptr<Display, int (*)(Display *)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return;
    send(display.get());
    XSync(display.get(), False);
}

} // namespace

Compositor compositor()
{
    const QString name = qEnvironmentVariable("QUORVANTA_TEST_COMPOSITOR");
    if (name == QLatin1String("sway"))
        return Compositor::sway;
    return name == QLatin1String("mutter") ? Compositor::mutter : Compositor::weston;
}

bool x11ProgramsShareTheClipboardUnfocused()
{
    return compositor() != Compositor::sway;
}

bool refusesWritesNotNewerThanTheClipboard()
{
    return compositor() == Compositor::weston;
}

bool otherProgramCopies(const QString &text)
{
    QProcess copy;
    return run(copy, QStringLiteral("wl-copy"), {QStringLiteral("--"), text}) == QProcess::NormalExit && copy.exitCode() == 0;
}

QString otherProgramPastes()
{
    return QString::fromUtf8(otherProgramPastesAs(QString()));
}

QByteArray otherProgramPastesAs(const QString &type)
{
    QStringList arguments{QStringLiteral("--no-newline")};
    if (!type.isEmpty())
        arguments << QStringLiteral("--type") << type;
    QProcess paste;
    if (run(paste, QStringLiteral("wl-paste"), arguments) != QProcess::NormalExit || paste.exitCode() != 0)
        return {};
    return paste.readAllStandardOutput();
}

QStringList otherProgramSeesTypes()
{
    QProcess list;
    if (run(list, QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}) != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// xclip stays in the foreground with -quiet: it is gone once it has handed the selection over.
bool x11ProgramCopies(const QString &text)
{
    auto *copy = new QProcess;
    copy->setProcessEnvironment(onXWayland());
    QObject::connect(copy, &QProcess::finished, copy, &QObject::deleteLater);
    copy->start(QStringLiteral("timeout"), {QStringLiteral("60"), QStringLiteral("xclip"), QStringLiteral("-quiet"),
                                            QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    if (!copy->waitForStarted(programDeadlineMs))
        return false;
    copy->write(text.toUtf8());
    copy->closeWriteChannel();
    return true;
}

QString x11ProgramPastes()
{
    QProcess paste;
    paste.setProcessEnvironment(onXWayland());
    if (run(paste, QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")})
        != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(paste.readAllStandardOutput());
}

// The test window starts at the top left of the compositor's output, the X11 backend's window at
// the top left of the private X screen.
void movePointerInto(int x, int y)
{
    if (compositor() == Compositor::mutter)
        return mutterInput(QByteArray("move ") + QByteArray::number(x) + ' ' + QByteArray::number(y));
    fakeInput([x, y](Display *display) { XTestFakeMotionEvent(display, 0, x, y, CurrentTime); });
}

OtherProgramWindow::OtherProgramWindow()
    : m_program(new QProcess)
{
    m_program->setProcessEnvironment(otherProgramsEnvironment());
    // One of weston's demo clients: a plain Wayland window, on any compositor.
    m_program->start(QStringLiteral("weston-flower"), QStringList());
}

OtherProgramWindow::~OtherProgramWindow()
{
    m_program->kill();
    m_program->waitForFinished(programDeadlineMs);
    delete m_program;
}

bool OtherProgramWindow::isOpen() const
{
    return m_program->waitForStarted(programDeadlineMs);
}

void click()
{
    if (compositor() == Compositor::mutter)
        return mutterInput("click");
    fakeInput([](Display *display) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    });
}

bool swayCommand(const QString &command)
{
    QProcess message;
    if (run(message, QStringLiteral("swaymsg"), {command}) == QProcess::NormalExit && message.exitCode() == 0)
        return true;
    qWarning("sway did not carry out \"%s\": %s", qPrintable(command), message.readAllStandardError().constData());
    return false;
}

} // namespace WaylandDesktop
