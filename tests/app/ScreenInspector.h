#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// Reads a window as a user sees it: the rendered picture and the visible items on it. Lists what
// a user could not read: a text or list row without text, a text or control outside the window or
// cut off by its container, and a text whose contrast with what is drawn behind it is below 4.5:1.
// With a popup open only the topmost popup is read: the dimmed page behind it is not for reading.
class ScreenInspector
{
public:
    static constexpr double minimumContrast = 4.5;

    explicit ScreenInspector(QQuickWindow &window);

    QStringList problems();
    // The picture the problems were read from.
    const QImage &picture() const { return m_picture; }

    // The ratio of two colours' relative luminances, from 1 (same) to 21 (black on white).
    static double contrast(const QColor &first, const QColor &second);

private:
    QQuickItem *topmostPopup() const;
    void inspect(QQuickItem *item, double opacity);
    void inspectText(QQuickItem *item, const QRectF &shown, double opacity);
    void inspectListRows(QQuickItem *view);
    void inspectScrollReach(QQuickItem *flickable);
    // The part of the item inside every clipping ancestor; empty when scrolled out of view.
    QRectF shownRect(QQuickItem *item, bool *cutByNonScrollingParent) const;
    QColor backgroundAround(const QRectF &rect) const;
    QString describe(QQuickItem *item) const;

    QQuickWindow &m_window;
    QImage m_picture;
    QQuickItem *m_overlay = nullptr;
    QStringList m_problems;
};
