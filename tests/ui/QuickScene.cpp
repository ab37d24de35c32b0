/*
 * Runs QML text in a real window and turns QML warnings into test failures. The first scene
 * installs a message handler for the whole process, which collects matching warnings in a shared
 * list; a scene's destructor tears down its item and then reports what the list holds. load() has
 * to succeed before the calls that fall back to the root item are of use, and settle() runs the
 * event loop so that animations and deletions can proceed between a test's steps.
 */
#include "QuickScene.h"
#include "support/QuickItemSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <mutex>
#include <utility>

// Refers to the statically linked module's plugin, so the linker keeps it and the QML import can
// find its types.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)

namespace {

// Warnings by which QML reports a fault in our own documents: a script error, a binding loop, a
// component or type it could not make. The message still goes to the usual output.
const QRegularExpression qmlFault(QStringLiteral(
    "TypeError|ReferenceError|Binding loop detected|Component is not ready|Cannot create|is not a type|Unable to assign"));
QtMessageHandler defaultHandler = nullptr;
// Qt calls the message handler on whichever thread logs, so the list is touched only under this
// lock.
QMutex faultsLock;
QStringList qmlFaults;

void collectQmlFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The lock ends with this block, so the previous handler runs without it.
    if (type == QtWarningMsg && qmlFault.match(message).hasMatch()) {
        QMutexLocker locker(&faultsLock);
        qmlFaults.append(message);
    }
    defaultHandler(type, context, message);
}

QStringList takeQmlFaults()
{
    // A binding that fails on repeated evaluation is reported once. The exchange leaves the list
    // empty for the next scene.
    QMutexLocker locker(&faultsLock);
    qmlFaults.removeDuplicates();
    return std::exchange(qmlFaults, {});
}

} // namespace

QuickScene::QuickScene(const QSize &windowSize)
    : m_window(std::make_unique<QQuickWindow>())
{
    static std::once_flag listening;
    // Installing it a second time would return collectQmlFaults itself as the previous handler,
    // and it would then call itself without end.
    std::call_once(listening, [] { defaultHandler = qInstallMessageHandler(collectQmlFaults); });
    // Modules built into the program keep their qmldir files under qrc:/<URI path>/.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_window->resize(windowSize);
}

QuickScene::~QuickScene()
{
    // Deleted here, while the window and engine members still exist; it is null and harmless to
    // delete if nothing was loaded.
    delete m_root;
    // Pending deletions run before the list is read, so warnings they raise still count against
    // this scene.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &fault : takeQmlFaults())
        ADD_FAILURE() << "QML: " << fault.toStdString();
}

QQuickItem *QuickScene::load(const QString &qml, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine);
    // The text comes from memory; the URL gives it a base for relative paths and a name in error
    // messages.
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties(properties);
    if (!object) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    m_root = qobject_cast<QQuickItem *>(object);
    // This sets the visual parent and not the QObject parent, so the destructor remains
    // responsible for deleting the item.
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(m_window->size());
    m_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    return m_root;
}

QQuickItem *QuickScene::find(const QString &objectName, QQuickItem *under) const
{
    QQuickItem *start = under ? under : m_root;
    return start ? findQuickItem(start, objectName) : nullptr;
}

QList<QQuickItem *> QuickScene::findAll(const QString &objectName, QQuickItem *under)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == objectName)
            found.append(child);
        // A match is added before the matches below it, which gives depth-first tree order.
        found.append(findAll(objectName, child));
    }
    return found;
}

void QuickScene::settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        // processEvents() may leave deferred deletions pending when called outside a running event
        // loop, so they are sent explicitly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
    // Once more after the time is up: when the machine stalls during the last wait, an animation
    // that has run its course would otherwise stay one tick short of its end.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage QuickScene::grab()
{
    return m_window->grabWindow();
}

QVariant QuickScene::evaluate(const QString &expression, QObject *object)
{
    QObject *scope = object ? object : m_root;
    QQmlExpression evaluation(qmlContext(scope), scope, expression);
    const QVariant result = evaluation.evaluate();
    // A script error fails the test but does not stop it; the caller gets an invalid QVariant.
    if (evaluation.hasError())
        ADD_FAILURE() << evaluation.error().toString().toStdString();
    return result;
}

namespace {
QPoint centreOf(QQuickItem *item)
{
    // Mapping from item to scene takes position, scale and rotation of the parents into account.
    // An unscaled 240 x 40 item at (10, 10) gives (130, 30).
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

void QuickScene::hover(QQuickItem *item)
{
    QTest::mouseMove(m_window.get(), centreOf(item));
}

void QuickScene::click(QQuickItem *item)
{
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}
