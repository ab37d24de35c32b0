#include "support/WestonWindow.h"

#include "support/WestonDesktop.h"

#include <QGuiApplication>
#include <QTest>

namespace {
constexpr int deadlineMs = 10000;
} // namespace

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
    WestonDesktop::movePointerInto();
    if (!QTest::qWaitFor([&] { return m_pointerInside; }, deadlineMs))
        return false;
    const int before = m_clicks;
    WestonDesktop::click();
    return QTest::qWaitFor([&] { return m_clicks > before; }, deadlineMs);
}

bool WestonWindow::otherProgramCopies(const QString &text)
{
    return WestonDesktop::otherProgramCopies(text) && hasFocus();
}

QString WestonWindow::otherProgramPastes()
{
    const QString pasted = WestonDesktop::otherProgramPastes();
    return hasFocus() ? pasted : QString();
}

void WestonWindow::mousePressEvent(QMouseEvent *)
{
    ++m_clicks;
}

bool WestonWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        m_pointerInside = true;
    else if (event->type() == QEvent::Leave)
        m_pointerInside = false;
    return QRasterWindow::event(event);
}
