/*
 * Holds the two flags that the page and the pop-out share, and announces only real changes. The
 * constructor registers the instance, which create later hands to QML.
 */
#include "windows/MirrorWindowState.h"

#include <QJSEngine>

namespace {
MirrorWindowState *instance = nullptr;
}

MirrorWindowState::MirrorWindowState(QObject *parent)
    : QObject(parent)
{
    instance = this;
}

MirrorWindowState::~MirrorWindowState()
{
    if (instance == this)
        instance = nullptr;
}

MirrorWindowState *MirrorWindowState::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(instance, "MirrorWindowState", "the application delegate makes it before QML loads");
    // Keeps the QML engine from deleting an object that C++ owns.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void MirrorWindowState::setDetached(bool detached)
{
    if (m_detached == detached)
        return;
    m_detached = detached;
    emit detachedChanged();
}

void MirrorWindowState::setUserRequested(bool requested)
{
    if (m_userRequested == requested)
        return;
    m_userRequested = requested;
    emit userRequestedChanged();
}

void MirrorWindowState::openPopout()
{
    if (m_detached)
        return;
    // The order matters: the pop-out refuses to appear without userRequested, and detached stops
    // the page's engine before the window is requested.
    setUserRequested(true);
    setDetached(true);
    emit popoutWindowRequested();
}
