/*
 * Resizes a window to a given ratio and, on X11, writes that ratio into the window's size hints.
 * Both setters only queue apply for the next turn of the event loop, so it sees the final window
 * and ratio when they are set together. The hints are written at each apply, the size only when
 * the ratio has really moved.
 */
#include "windows/WindowConfigurator.h"

#include "windows/MirrorGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <climits>
#include <cmath>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out: 18 32-bit words.
struct SizeHints
{
    quint32 flags = 0;
    qint32 x = 0, y = 0, width = 0, height = 0;
    qint32 minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    qint32 widthIncrement = 0, heightIncrement = 0;
    qint32 minAspectNumerator = 0, minAspectDenominator = 0, maxAspectNumerator = 0, maxAspectDenominator = 0;
    qint32 baseWidth = 0, baseHeight = 0;
    quint32 gravity = 0;
};
// The struct is copied to and from the property as raw bytes, so padding or an extra field would
// shift the hints.
static_assert(sizeof(SizeHints) == 18 * 4);

constexpr quint32 aspectFlag = 1u << 7;
constexpr qint32 aspectDenominator = 10000;

} // namespace

void WindowConfigurator::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
    // After the window is placed and mapped, as the window system wants it.
    QTimer::singleShot(0, this, &WindowConfigurator::apply);
}

void WindowConfigurator::setAspect(double aspect)
{
    if (m_aspect == aspect)
        return;
    m_aspect = aspect;
    emit aspectChanged();
    QTimer::singleShot(0, this, &WindowConfigurator::apply);
}

void WindowConfigurator::apply()
{
    // A ratio of 0 means none has been set yet.
    if (!m_window || m_aspect <= 0)
        return;
    lockAspectOnX11();
    // Tiny changes must not undo a size the user chose: 0.4615 to 0.4620 differs by 0.0005 and
    // resizes nothing.
    if (std::abs(m_lastAspect - m_aspect) <= aspectTolerance)
        return;
    m_lastAspect = m_aspect;
    const int height = m_window->height();
    if (height <= 0)
        return;
    // Without a screen the size is left practically unbounded.
    const QSize screen = m_window->screen() ? m_window->screen()->availableSize() : QSize(INT_MAX, INT_MAX);
    m_window->resize(MirrorGeometry::fittedSize(m_aspect, height, screen));
    emit resized();
}

// The window manager keeps the ratio through every user resize; Qt's own hints are kept.
void WindowConfigurator::lockAspectOnX11()
{
    // The property can only be written once the native window exists.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !m_window->handle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto window = xcb_window_t(m_window->winId());
    SizeHints hints;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // Only a property of the full length is taken over; otherwise the hints start from zeros.
        if (xcb_get_property_value_length(reply) == int(sizeof(SizeHints)))
            std::memcpy(&hints, xcb_get_property_value(reply), sizeof(SizeHints));
        free(reply);
    }
    hints.flags |= aspectFlag;
    // Hints hold whole numbers, so the ratio becomes a fraction: 0.4615 is sent as 4615/10000.
    // Equal minimum and maximum leave one allowed ratio.
    const auto numerator = qint32(std::lround(m_aspect * aspectDenominator));
    hints.minAspectNumerator = hints.maxAspectNumerator = numerator;
    hints.minAspectDenominator = hints.maxAspectDenominator = aspectDenominator;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, &hints);
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(connection);
}
