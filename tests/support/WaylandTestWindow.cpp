#include "support/WaylandTestWindow.h"

#include "support/WaylandDesktop.h"

#include "clipboard/Pasteboard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int deadlineMs = 10000;

bool isNear(QPoint point, QPoint spot)
{
    return std::abs(point.x() - spot.x()) <= 64 && std::abs(point.y() - spot.y()) <= 64;
}
} // namespace

// Qt 6.4's Wayland plugin destroys a frame callback twice, and aborts the program, when a window
// is hidden while the compositor's answer to that callback is being handled on Qt's frame thread.
// The window goes only once no frame is awaited: an update asked for now comes after the answer,
// and it is not painted, so no new frame is asked for.
WaylandTestWindow::~WaylandTestWindow()
{
    m_closing = true;
    if (!isVisible())
        return;
    requestUpdate();
    if (!QTest::qWaitFor([&] { return m_noFrameAwaited; }, deadlineMs))
        qWarning("the test window goes while a frame may still be awaited");
}

// Sway tiles a window that is not full screen: other programs' windows open beside it.
bool WaylandTestWindow::showWithFocus()
{
    if (WaylandDesktop::compositor() == WaylandDesktop::Compositor::sway)
        show();
    else
        showFullScreen();
    // The clipboard's word on the keyboard may still be of the window before this one.
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == this; }, deadlineMs);
}

// On mutter, Qt 6.4 at times keeps no window focused when the compositor took the keyboard away
// and gave it back at once; the clipboard hears the compositor itself. Elsewhere Qt's focus is
// the word: the clipboard's may lag behind a keyboard just taken by another program.
bool WaylandTestWindow::hasFocus()
{
    const bool compositorsWordCounts = WaylandDesktop::compositor() == WaylandDesktop::Compositor::mutter;
    return QTest::qWaitFor(
        [&] {
            return QGuiApplication::focusWindow() == this
                   || (compositorsWordCounts && Pasteboard::general().canWrite());
        },
        deadlineMs);
}

// As a user: the pointer comes over the window and clicks.
bool WaylandTestWindow::userClicks()
{
    if (!userRestsThePointer())
        return false;
    const int before = m_releases;
    WaylandDesktop::click();
    if (QTest::qWaitFor([&] { return m_releases > before && m_presses == m_releases; }, deadlineMs))
        return true;
    qWarning("the click did not arrive whole: %d presses, %d releases, %d before", m_presses, m_releases, before);
    return false;
}

// No other program's window covers our last pixel: the pointer's focus stays on ours however they
// come and go. A window tiled beside ours, or gone, resizes it meanwhile, and a compositor may
// show the new layout only after the pointer came (sway then tells no window of it): the pointer
// follows the corner, and comes again, until the window saw it there.
bool WaylandTestWindow::userRestsThePointer()
{
    QPoint corner;
    QElapsedTimer sinceMoved;
    return QTest::qWaitFor(
        [&] {
            const QPoint newCorner(width() - 1, height() - 1);
            const bool cameAgain = newCorner == corner && sinceMoved.hasExpired(500);
            if (newCorner != corner || cameAgain) {
                corner = newCorner;
                // The X server reports no motion to where the pointer is already.
                if (cameAgain)
                    WaylandDesktop::movePointerInto(corner.x() - 1, corner.y() - 1);
                WaylandDesktop::movePointerInto(corner.x(), corner.y());
                sinceMoved.start();
            }
            return m_pointerInside && m_pointer == corner;
        },
        deadlineMs) || pointerMissed(corner);
}

bool WaylandTestWindow::pointerMissed(QPoint spot) const
{
    qWarning("the pointer did not come to (%d, %d): %s, last seen at (%d, %d)", spot.x(), spot.y(),
             m_pointerInside ? "inside" : "outside", m_pointer.x(), m_pointer.y());
    return false;
}

bool WaylandTestWindow::userMovesThePointerAway()
{
    if (WaylandDesktop::compositor() == WaylandDesktop::Compositor::sway) {
        if (!QTest::qWaitFor([&] { return width() < screen()->size().width(); }, deadlineMs))
            return false;
        WaylandDesktop::movePointerInto(width() + 20, height() / 2);
    } else if (WaylandDesktop::compositor() == WaylandDesktop::Compositor::mutter) {
        return pointerFindsAnotherWindow();
    } else {
        WaylandDesktop::movePointerInto(width() / 2, 8);
    }
    return QTest::qWaitFor([&] { return !m_pointerInside; }, deadlineMs);
}

// Sway tiles the window from the top of the output to its bottom, title bar included. A window
// just shown may not have been given its tile's size yet.
bool WaylandTestWindow::showsATitleBar(bool shown)
{
    const auto fillsTheOutputsHeight = [&] { return height() == screen()->size().height(); };
    if (shown && !QTest::qWaitFor(fillsTheOutputsHeight, deadlineMs)) {
        qWarning("the window is %d high, not the output's %d", height(), screen()->size().height());
        return false;
    }
    const QString command = QStringLiteral("[pid=%1] border %2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(shown ? QStringLiteral("normal") : QStringLiteral("none"));
    if (!WaylandDesktop::swayCommand(command))
        return false;
    if (QTest::qWaitFor([&] { return fillsTheOutputsHeight() != shown; }, deadlineMs))
        return true;
    qWarning("the title bar did not %s: the window is %d high, the output %d", shown ? "come" : "go", height(),
             screen()->size().height());
    return false;
}

// The title bar is the top of the window's tile, at the top of the output.
bool WaylandTestWindow::userClicksTheTitleBar()
{
    const int pressesBefore = m_presses;
    WaylandDesktop::movePointerInto(width() / 2, 4);
    WaylandDesktop::click();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == this; }, deadlineMs)
           && m_presses == pressesBefore;
}

// Mutter places another program's window where it finds room: the pointer goes over the output,
// from its middle outwards, until it left ours. Each spot is passed once our window saw the pointer
// near it (mutter accelerates the pointer a little).
bool WaylandTestWindow::pointerFindsAnotherWindow()
{
    constexpr int step = 96;
    const QPoint middle(width() / 2, height() / 2);
    for (int ring = 0; ring * step < std::max(width(), height()); ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                const QPoint spot = middle + QPoint(dx, dy) * step;
                if (std::max(std::abs(dx), std::abs(dy)) != ring || !QRect(QPoint(), size()).contains(spot))
                    continue;
                WaylandDesktop::movePointerInto(spot.x(), spot.y());
                if (!QTest::qWaitFor([&] { return !m_pointerInside || isNear(m_pointer, spot); }, deadlineMs))
                    return false;
                if (!m_pointerInside)
                    return true;
            }
        }
    }
    return false;
}

bool WaylandTestWindow::otherProgramCopies(const QString &text)
{
    return WaylandDesktop::otherProgramCopies(text) && hasFocus();
}

QString WaylandTestWindow::otherProgramPastes()
{
    return QString::fromUtf8(otherProgramPastesAs(QString()));
}

QByteArray WaylandTestWindow::otherProgramPastesAs(const QString &type)
{
    const QByteArray pasted = WaylandDesktop::otherProgramPastesAs(type);
    return hasFocus() ? pasted : QByteArray();
}

void WaylandTestWindow::mousePressEvent(QMouseEvent *)
{
    ++m_presses;
}

void WaylandTestWindow::mouseReleaseEvent(QMouseEvent *)
{
    ++m_releases;
}

void WaylandTestWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
}

bool WaylandTestWindow::event(QEvent *event)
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
