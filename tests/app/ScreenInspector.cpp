#include "ScreenInspector.h"

#include <QAccessible>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor over(const QColor &top, double alpha, const QColor &bottom)
{
    return QColor::fromRgbF(float(top.redF() * alpha + bottom.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool hasWords(const QString &text)
{
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"));
    return text.contains(letterOrDigit);
}

} // namespace

ScreenInspector::ScreenInspector(QQuickWindow &window) : m_window(window)
{
    for (QQuickItem *child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            m_overlay = child;
    }
}

double ScreenInspector::contrast(const QColor &first, const QColor &second)
{
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QStringList ScreenInspector::problems()
{
    m_problems.clear();
    m_picture = m_window.grabWindow();
    if (QQuickItem *popup = topmostPopup()) {
        inspect(popup, 1.0);
    } else {
        for (QQuickItem *child : m_window.contentItem()->childItems()) {
            if (child != m_overlay)
                inspect(child, 1.0);
        }
    }
    m_problems.removeDuplicates();
    return m_problems;
}

QQuickItem *ScreenInspector::topmostPopup() const
{
    if (!m_overlay)
        return nullptr;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->isVisible() && (*it)->opacity() > 0 && (*it)->inherits("QQuickPopupItem"))
            return *it;
    }
    return nullptr;
}

void ScreenInspector::inspect(QQuickItem *item, double opacity)
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity < 0.01)
        return;
    bool cut = false;
    const QRectF shown = shownRect(item, &cut);
    const bool hasArea = item->width() > 0 && item->height() > 0;
    if (hasArea && shown.isEmpty())
        return;
    if (hasArea && (isText(item) || isControl(item))) {
        const QRectF window(0, 0, m_window.width(), m_window.height());
        if (!window.adjusted(-1, -1, 1, 1).contains(shown))
            m_problems << QStringLiteral("outside the window: %1 at %2,%3 %4x%5")
                              .arg(describe(item))
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height());
        else if (cut)
            m_problems << QStringLiteral("cut off by its container: %1").arg(describe(item));
    }
    if (isText(item))
        inspectText(item, shown, opacity);
    if (item->inherits("QQuickItemView"))
        inspectListRows(item);
    else if (item->inherits("QQuickFlickable"))
        inspectScrollReach(item);
    for (QQuickItem *child : item->childItems())
        inspect(child, opacity);
}

void ScreenInspector::inspectText(QQuickItem *item, const QRectF &shown, double opacity)
{
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty()) {
        // An empty field shows its placeholder; a field without one is empty by design. A switch or
        // button without a title of its own shows its indicator or symbol in the label's place.
        const bool buttonLabel = item->parentItem() && item->parentItem()->inherits("QQuickAbstractButton");
        if (item->inherits("QQuickText") && !item->inherits("QQuickPlaceholderText") && !buttonLabel)
            m_problems << QStringLiteral("a visible text without text: %1").arg(describe(item));
        return;
    }
    // Inactive controls are exempt from the contrast rule, as in the accessibility guidelines.
    if (shown.isEmpty() || !item->isEnabled())
        return;
    const QColor colour = item->property("color").value<QColor>();
    const QColor background = backgroundAround(shown);
    const double ratio = contrast(over(colour, colour.alphaF() * opacity, background), background);
    if (ratio < minimumContrast)
        m_problems << QStringLiteral("contrast %1:1 (%2 on %3): %4")
                          .arg(ratio, 0, 'f', 2)
                          .arg(colour.name(QColor::HexArgb), background.name(), describe(item));
}

void ScreenInspector::inspectListRows(QQuickItem *view)
{
    auto *content = view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    for (QQuickItem *row : content->childItems()) {
        bool cut = false;
        if (!row->isVisible() || shownRect(row, &cut).isEmpty())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
        if (accessible && accessible->role() == QAccessible::ListItem
            && !hasWords(accessible->text(QAccessible::Name)))
            m_problems << QStringLiteral("a list row that reads '%1': %2")
                              .arg(accessible->text(QAccessible::Name), describe(row));
    }
}

// What lies below the scrollable height can never be scrolled into view.
void ScreenInspector::inspectScrollReach(QQuickItem *flickable)
{
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    // Content shorter than the view is seen whole without scrolling.
    const qreal reach = std::max(flickable->property("contentHeight").toReal(), flickable->height());
    for (QQuickItem *child : content->childItems()) {
        if (child->isVisible() && child->height() > 0 && child->y() + child->height() > reach + 1)
            m_problems << QStringLiteral("cannot be scrolled to (%1 below the end): %2")
                              .arg(child->y() + child->height() - reach)
                              .arg(describe(child));
    }
}

QRectF ScreenInspector::shownRect(QQuickItem *item, bool *cutByNonScrollingParent) const
{
    const QRectF full = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF shown = full;
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->clip())
            continue;
        const QRectF before = shown;
        shown &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
        if (shown != before && !shown.isEmpty() && !parent->inherits("QQuickFlickable"))
            *cutByNonScrollingParent = true;
    }
    return shown;
}

// The colour most of the item's edge shows: the glyphs rarely reach the edge of their box.
QColor ScreenInspector::backgroundAround(const QRectF &rect) const
{
    const qreal scale = m_picture.devicePixelRatio();
    const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect() & m_picture.rect();
    QHash<QRgb, int> counts;
    const auto count = [&](int x, int y) { ++counts[m_picture.pixel(x, y) | 0xff000000u]; };
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
        count(x, pixels.top());
        count(x, pixels.bottom());
    }
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        count(pixels.left(), y);
        count(pixels.right(), y);
    }
    QRgb most = 0xffffffffu;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

QString ScreenInspector::describe(QQuickItem *item) const
{
    QString place;
    for (QQuickItem *parent = item; parent; parent = parent->parentItem()) {
        if (!parent->objectName().isEmpty()) {
            place = parent->objectName();
            break;
        }
    }
    const QString text = item->property("text").toString().left(40);
    return QStringLiteral("%1 '%2' in %3").arg(QString::fromLatin1(item->metaObject()->className()), text, place);
}
