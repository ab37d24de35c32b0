#include "support/WestonWindow.h"

#include "support/WestonDesktop.h"

#include <QGuiApplication>
#include <QTest>

namespace {
constexpr int deadlineMs = 10000;
} // namespace

// Qt 6.4's Wayland plugin destroys a frame callback twice, and aborts the program, when a window
// is hidden while the compositor's answer to that callback is being handled on Qt's frame thread.
// The window goes only once no frame is awaited: an update asked for now comes after the answer,
// and it is not painted, so no new frame is asked for.
WestonWindow::~WestonWindow()
{
    m_closing = true;
    if (!isVisible())
        return;
    requestUpdate();
    if (!QTest::qWaitFor([&] { return m_noFrameAwaited; }, deadlineMs))
        qWarning("the test window goes while a frame may still be awaited");
}

bool WestonWindow::showWithFocus()
{
    showFullScreen();
    return hasFocus();
}

bool WestonWindow::hasFocus()
{
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == this; }, deadlineMs);
}

// As a user: the pointer comes over the window and clicks.
bool WestonWindow::userClicks()
{
    if (!userRestsThePointer())
        return false;
    const int before = m_releases;
    WestonDesktop::click();
    return QTest::qWaitFor([&] { return m_releases > before && m_presses == m_releases; }, deadlineMs);
}

// A new window is put where it fits at random, never over the last pixel: the pointer's focus
// stays on ours however other programs' windows come and go.
bool WestonWindow::userRestsThePointer()
{
    const QPoint corner(width() - 1, height() - 1);
    WestonDesktop::movePointerInto(corner.x(), corner.y());
    return QTest::qWaitFor([&] { return m_pointerInside && m_pointer == corner; }, deadlineMs);
}

bool WestonWindow::userMovesThePointerOntoThePanel()
{
    WestonDesktop::movePointerInto(width() / 2, 8);
    return QTest::qWaitFor([&] { return !m_pointerInside; }, deadlineMs);
}

bool WestonWindow::otherProgramCopies(const QString &text)
{
    return WestonDesktop::otherProgramCopies(text) && hasFocus();
}

QString WestonWindow::otherProgramPastes()
{
    return QString::fromUtf8(otherProgramPastesAs(QString()));
}

QByteArray WestonWindow::otherProgramPastesAs(const QString &type)
{
    const QByteArray pasted = WestonDesktop::otherProgramPastesAs(type);
    return hasFocus() ? pasted : QByteArray();
}

void WestonWindow::mousePressEvent(QMouseEvent *)
{
    ++m_presses;
}

void WestonWindow::mouseReleaseEvent(QMouseEvent *)
{
    ++m_releases;
}

void WestonWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
}

bool WestonWindow::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && m_closing) {
        m_noFrameAwaited = true;
        return true;
    }
    if (event->type() == QEvent::Enter) {
        m_pointerInside = true;
        m_pointer = static_cast<QEnterEvent *>(event)->position().toPoint();
    } else if (event->type() == QEvent::Leave)
        m_pointerInside = false;
    return QRasterWindow::event(event);
}
