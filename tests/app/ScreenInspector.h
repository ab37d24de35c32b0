#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <optional>

// Reads a window as a user sees it: the rendered picture and the visible items on it. Lists what
// a user could not read or use:
// - a text or list row without text, a text or control outside the window or cut off by its
//   container;
// - a text drawn with less contrast than 4.5:1 against what is behind it (3:1 for large text), and
//   a symbol with less than 3:1; the colours are read from the rendered pixels;
// - a text cut short with an ellipsis, and texts drawn over one another;
// - a pane that scrolls without a scroll bar, and a scroll bar shown with nothing to scroll or
//   with every item of its pane in view;
// - items of one row of a grid in different heights;
// - an item drawn outside the card or popup that holds it, or past the side of the row or column
//   that lays it out;
// - a tooltip over an open popup;
// - a wrapped Japanese or Chinese line starting with a small kana, a closing mark or "！", or a last
//   line of one or two characters cut from their word;
// - a sheet or panel lying outside the window's content below its menu bar, a sheet closer than
//   16 px to the content's edges;
// - a character drawn from another face than the window language's Noto Sans CJK or Noto Color
//   Emoji where that face has it;
// - a sheet (a popup that dims the window) whose corners are not the rounded corners of its
//   background: its content painted over them, or it has none.
// - in a popup, a control to press without an area of its own inside the popup, or lying over
//   another (a control that holds others, or lies beneath them as their backdrop, excepted);
// With a popup open only the topmost popup is read: the dimmed page behind it is not for reading.
// A tooltip is not read as a popup: it comes and goes with the pointer.
class ScreenInspector
{
public:
    static constexpr double minimumContrast = 4.5;
    // Large text (24 px, or 18.5 px bold) and symbols.
    static constexpr double minimumLargeContrast = 3.0;
    // What a sheet keeps clear around it inside the window's content.
    static constexpr qreal sheetMargin = 16;

    explicit ScreenInspector(QQuickWindow &window);

    QStringList problems();
    // The picture the problems were read from.
    const QImage &picture() const { return m_picture; }
    // The corner radius of the open sheet's background; none without a sheet open.
    std::optional<qreal> sheetRadius() const { return m_sheetRadius; }

    // The ratio of two colours' relative luminances, from 1 (same) to 21 (black on white).
    static double contrast(const QColor &first, const QColor &second);

private:
    // An item and where it shows: a text's glyphs, a control's shown part.
    struct ShownItem
    {
        QQuickItem *item;
        QRectF area;
    };

    QQuickItem *topmostPopup() const;
    // `holder`: the card or popup the item lies in, if any.
    void inspect(QQuickItem *item, double opacity, QQuickItem *holder);
    void inspectText(QQuickItem *item, const QRectF &shown, double opacity);
    void inspectLineBreaks(QQuickItem *item);
    void inspectFaces(QQuickItem *item);
    void inspectSymbol(QQuickItem *item, const QRectF &shown, double opacity);
    void inspectListRows(QQuickItem *view);
    void inspectScrolling(QQuickItem *flickable);
    void inspectScrollBar(QQuickItem *bar);
    void inspectOverlaps();
    void inspectContainment(QQuickItem *item, const QRectF &shown, QQuickItem *holder);
    void inspectLayout(QQuickItem *layout);
    void inspectGridRows(QQuickItem *grid);
    void inspectTooltipsOverPopups();
    void inspectSheet(QQuickItem *popup);
    void inspectPopupPlace(QQuickItem *popup);
    bool isSheet(QQuickItem *popup) const;
    void inspectPressables(QQuickItem *popup);
    // Each two of the items whose areas cross by more than `margin` each way, neither holding the other.
    static void forEachCrossing(const QList<ShownItem> &items, qreal margin,
                                const std::function<void(const ShownItem &, const ShownItem &)> &act);
    // The part of the item inside every clipping ancestor; empty when scrolled out of view.
    QRectF shownRect(QQuickItem *item, bool *cutByNonScrollingParent) const;
    // Where a text item draws its glyphs, in the window.
    QRectF glyphRect(QQuickItem *text) const;
    QColor backgroundAround(const QRectF &rect) const;
    // The drawn colour in the rectangle that stands out most from the background.
    QColor strongestAgainst(const QRectF &rect, const QColor &background) const;
    // The lower of the contrast the item's colour asks for and the contrast drawn.
    double shownContrast(const QColor &colour, double opacity, const QRectF &drawn, const QColor &background) const;
    QString describe(QQuickItem *item) const;

    QQuickWindow &m_window;
    QImage m_picture;
    QQuickItem *m_overlay = nullptr;
    QStringList m_problems;
    QList<ShownItem> m_texts;
    std::optional<qreal> m_sheetRadius;
};
