#include "settings/PortalFileChooser.h"

#include "platform/WaylandWindowExport.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QWindow>

#include <qcoro/qcorotask.h>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The portal answers a question at once with the request that will carry the user's answer.
constexpr int questionDeadlineMs = 5000;
// A compositor names a window it lends at once; without a name the dialog still opens, only unattached.
constexpr std::chrono::milliseconds lendingDeadline(2000);
// The one name asked for in the folder a folder question chooses; nothing is written under it.
const QString folderProbeName = QStringLiteral("quorvanta-folder");

// One rule of a portal filter: 0 for a name pattern.
struct FilterRule
{
    uint kind = 0;
    QString pattern;
};
struct Filter
{
    QString name;
    QList<FilterRule> rules;
};

} // namespace

Q_DECLARE_METATYPE(FilterRule)
Q_DECLARE_METATYPE(Filter)

namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const FilterRule &rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, FilterRule &rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const Filter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Filter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<FilterRule>();
        qDBusRegisterMetaType<QList<FilterRule>>();
        qDBusRegisterMetaType<Filter>();
        qDBusRegisterMetaType<QList<Filter>>();
        qDBusRegisterMetaType<QByteArrayList>();
        return true;
    }();
    (void)registered;
}

// The portal takes paths as NUL-terminated bytes.
QByteArray pathBytes(const QString &path)
{
    return QFile::encodeName(path).append('\0');
}

// "이미지 (*.png *.jpg)" as the portal's filter "이미지" of two name patterns.
QList<Filter> portalFilters(const QStringList &nameFilters)
{
    static const QRegularExpression namedPatterns(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    QList<Filter> filters;
    for (const QString &nameFilter : nameFilters) {
        const QRegularExpressionMatch match = namedPatterns.match(nameFilter);
        const QString name = match.hasMatch() ? match.captured(1).trimmed() : nameFilter;
        const QStringList patterns =
            (match.hasMatch() ? match.captured(2) : nameFilter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Filter filter{name.isEmpty() ? patterns.join(QLatin1Char(' ')) : name, {}};
        for (const QString &pattern : patterns)
            filter.rules.append({0, pattern});
        if (!filter.rules.isEmpty())
            filters.append(filter);
    }
    return filters;
}

// The window the portal's dialog is placed over, as the portal names windows; on Wayland the
// window as lent.
QString parentWindow(QWindow *owner, WaylandWindowExport *lent)
{
    if (lent)
        return QCoro::waitFor(lent->parentWindow(lendingDeadline));
    if (!owner || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return {};
    return QStringLiteral("x11:%1").arg(owner->winId(), 0, 16);
}

// Where the portal announces the answer to the question of that token.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(portalPath, sender, token);
}

QString methodFor(FileChoice::Mode mode)
{
    switch (mode) {
    case FileChoice::Mode::Files:
        return QStringLiteral("OpenFile");
    // A folder to save into is the portal's one folder question that starts in a given folder
    // on every version.
    case FileChoice::Mode::Folder:
        return QStringLiteral("SaveFiles");
    case FileChoice::Mode::Save:
        return QStringLiteral("SaveFile");
    }
    return {};
}

QVariantMap optionsFor(const FileChoice::Question &question, const QString &token)
{
    // The label always: a folder question would otherwise offer the portal's "Save".
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("current_folder"), pathBytes(question.folder)},
                        {QStringLiteral("accept_label"), FileChoice(question).acceptLabel()}};
    switch (question.mode) {
    case FileChoice::Mode::Files:
        options.insert(QStringLiteral("multiple"), question.several);
        if (const QList<Filter> filters = portalFilters(question.nameFilters); !filters.isEmpty())
            options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        break;
    case FileChoice::Mode::Folder:
        // The portal answers with each of these names inside the folder chosen (renamed there when
        // taken: GTK's makes "." into "<folder>(1)"); the folder is where the answer lies.
        options.insert(QStringLiteral("files"), QVariant::fromValue(QByteArrayList{pathBytes(folderProbeName)}));
        break;
    case FileChoice::Mode::Save:
        options.insert(QStringLiteral("current_name"), question.suggestedName);
        break;
    }
    return options;
}

// The call's reply, or its error once the deadline passes; the window stays live meanwhile.
QDBusPendingCall replyTo(const QDBusConnection &bus, const QDBusMessage &call, int deadlineMs)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, deadlineMs));
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec();
    return watcher;
}

} // namespace

PortalFileChooser::PortalFileChooser(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

bool PortalFileChooser::answers(int deadlineMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << chooserInterface << QStringLiteral("version");
    return !QDBusPendingReply<QVariant>(replyTo(bus, call, deadlineMs)).isError();
}

std::optional<QStringList> PortalFileChooser::ask(const FileChoice::Question &question, QWindow *owner)
{
    registerTypes();
    PortalFileChooser chooser(QDBusConnection::sessionBus());
    const QString token = QStringLiteral("quorvanta%1").arg(QRandomGenerator::global()->generate());
    // Listening before asking: the answer may come before the question's reply is read.
    chooser.listenOn(requestPath(chooser.m_bus, token));

    // Lent until the answer: the dialog stays over the window while it is open.
    const std::unique_ptr<WaylandWindowExport> lent = WaylandWindowExport::of(owner);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, chooserInterface, methodFor(question.mode));
    call << parentWindow(owner, lent.get()) << FileChoice(question).title() << optionsFor(question, token);
    const QDBusPendingReply<QDBusObjectPath> request = replyTo(chooser.m_bus, call, questionDeadlineMs);
    if (request.isError()) {
        qWarning().noquote() << "The desktop's file chooser refused the question:" << request.error().message();
        return std::nullopt;
    }
    // Older portals choose the request's path themselves.
    if (!chooser.m_listenedPaths.contains(request.value().path()))
        chooser.listenOn(request.value().path());
    QStringList paths = chooser.waitForAnswer();
    if (question.mode == FileChoice::Mode::Folder) {
        for (QString &path : paths)
            path = QFileInfo(path).path();
    }
    return paths;
}

void PortalFileChooser::listenOn(const QString &path)
{
    m_listenedPaths.append(path);
    m_bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
}

QStringList PortalFileChooser::waitForAnswer()
{
    // A portal that goes away never answers: the question counts as cancelled.
    QDBusServiceWatcher portalGone(portalService, m_bus, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    connect(this, &PortalFileChooser::answered, &loop, &QEventLoop::quit);
    connect(&portalGone, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    if (!m_answered)
        loop.exec();
    return m_chosenPaths;
}

void PortalFileChooser::onResponse(uint response, const QVariantMap &results)
{
    if (m_answered)
        return;
    m_answered = true;
    // 0 is a choice; 1 a cancel, 2 anything else that ended the dialog.
    if (response == 0) {
        const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
        for (const QString &uri : uris) {
            const QUrl url(uri);
            if (url.isLocalFile())
                m_chosenPaths.append(QDir::cleanPath(url.toLocalFile()));
        }
    }
    emit answered();
}
