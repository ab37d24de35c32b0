#include "ScreenInspector.h"

#include "ui/TextHelpers.h"

#include <QAccessible>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QLocale>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtQuick/private/qquicktext_p_p.h>

#include <algorithm>
#include <array>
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

// The same for a pixel, from a table: every pixel of every text is read.
double luminance(QRgb pixel)
{
    static const auto table = [] {
        std::array<double, 256> values{};
        for (int level = 0; level < 256; ++level)
            values[level] = linear(level / 255.0);
        return values;
    }();
    return 0.2126 * table[qRed(pixel)] + 0.7152 * table[qGreen(pixel)] + 0.0722 * table[qBlue(pixel)];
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

// Small kana, the prolonged sound mark, closing marks and the marks that end a phrase.
bool startsNoLine(QChar character)
{
    static const QString marks = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー、。，．）］｝〕〉》」』】〙〗〟’”｠！？");
    return marks.contains(character) || (character >= u'\u31F0' && character <= u'\u31FF');
}

// The lines of a wrapped text item as it laid them out, without the joiners that hold words together.
QStringList laidOutLines(QQuickItem *item)
{
    auto *text = qobject_cast<QQuickText *>(item);
    if (!text || text->wrapMode() == QQuickText::NoWrap)
        return {};
    const QTextLayout &layout = QQuickTextPrivate::get(text)->layout;
    QStringList lines;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        lines << layout.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    return lines;
}

qsizetype letterCount(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::count_if(characters.cbegin(), characters.cend(), [](uint character) { return QChar::isLetterOrNumber(character); });
}

// The face a text of the window language is drawn in: another region's face of the same CJK
// family writes the language's punctuation otherwise (Chinese "·" is full-width). Text meant to
// line up takes the fixed-pitch face of the same family.
QString languageFace(bool monospaced)
{
    const QString family = monospaced ? QStringLiteral("Noto Sans Mono CJK %1") : QStringLiteral("Noto Sans CJK %1");
    switch (QLocale().language()) {
    case QLocale::Japanese:
        return family.arg(QStringLiteral("JP"));
    case QLocale::Chinese:
        return family.arg(QStringLiteral("SC"));
    default:
        return family.arg(QStringLiteral("KR"));
    }
}

const QString emojiFace = QStringLiteral("Noto Color Emoji");

bool faceHas(const QString &face, char32_t character)
{
    static QHash<QString, QRawFont> faces;
    if (!faces.contains(face))
        faces.insert(face, QRawFont::fromFont(QFont(face)));
    return faces[face].supportsCharacter(character);
}

// The face Qt draws one character of a text in that font from.
QString faceDrawing(char32_t character, const QFont &font)
{
    static QHash<QString, QString> drawn;
    const QString key = font.key() + QString::fromUcs4(&character, 1);
    if (const auto known = drawn.constFind(key); known != drawn.cend())
        return *known;
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return drawn[key] = runs.isEmpty() ? QString() : runs.constFirst().rawFont().familyName();
}

// Characters that draw a glyph of their own: marks, joiners and selectors go with their neighbour.
bool drawsItself(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isVerticalIndicator(const QQuickItem *item)
{
    return (item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator"))
           && item->property("orientation").toInt() == Qt::Vertical;
}

// The shown scroll bar of a pane: the pane's child, or its scroll view's.
QQuickItem *verticalIndicatorOf(const QQuickItem *flickable)
{
    QList<QQuickItem *> near = flickable->childItems();
    if (flickable->parentItem())
        near += flickable->parentItem()->childItems();
    const auto found = std::find_if(near.cbegin(), near.cend(), [](const QQuickItem *candidate) {
        return isVerticalIndicator(candidate) && candidate->isVisible();
    });
    return found == near.cend() ? nullptr : *found;
}

bool thumbDrawn(const QQuickItem *bar)
{
    auto *thumb = bar->property("contentItem").value<QQuickItem *>();
    return thumb && thumb->isVisible() && thumb->opacity() > 0;
}

bool hasWords(const QString &text)
{
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"));
    return text.contains(letterOrDigit);
}

// Large text in the accessibility guidelines' sense: 18 pt, or 14 pt bold (at 96 dpi).
bool isLarge(const QQuickItem *text)
{
    const QFont font = text->property("font").value<QFont>();
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    return pixels >= 24 || (pixels >= 18.5 && font.weight() >= QFont::DemiBold);
}

// The same symbol drawn among the siblings above `symbol` (or below it), where they meet: of a
// symbol drawn twice, the one below is the outline that sets off the one above.
const QQuickItem *sameSymbolDrawn(const QQuickItem *symbol, bool above)
{
    const QQuickItem *parent = symbol->parentItem();
    if (!parent)
        return nullptr;
    const QList<QQuickItem *> siblings = parent->childItems();
    const QRectF own = symbol->mapRectToScene(QRectF(0, 0, symbol->width(), symbol->height()));
    const qsizetype at = siblings.indexOf(symbol);
    for (qsizetype index = above ? at + 1 : at - 1; index >= 0 && index < siblings.size(); index += above ? 1 : -1) {
        const QQuickItem *other = siblings[index];
        if (other->inherits("SymbolIcon") && other->isVisible() && other->property("symbol") == symbol->property("symbol")
            && other->mapRectToScene(QRectF(0, 0, other->width(), other->height())).intersects(own))
            return other;
    }
    return nullptr;
}

bool isOutlineOfSibling(const QQuickItem *symbol)
{
    return sameSymbolDrawn(symbol, true);
}

// Whether a pane that cut `before` down to `after` can scroll the rest into view: a list that
// scrolls up and down cannot show what it cuts at its sides.
bool scrollsToReveal(const QQuickItem *pane, const QRectF &before, const QRectF &after)
{
    if (!pane->inherits("QQuickFlickable"))
        return false;
    const bool cutAtSides = after.left() > before.left() || after.right() < before.right();
    const bool cutAtEnds = after.top() > before.top() || after.bottom() < before.bottom();
    const bool scrollsSideways = pane->property("contentWidth").toReal() > pane->width() + 1;
    const bool scrollsUpAndDown = pane->property("contentHeight").toReal() > pane->height() + 1;
    return (!cutAtSides || scrollsSideways) && (!cutAtEnds || scrollsUpAndDown);
}

bool isToolTip(QQuickItem *popupItem)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(popupItem);
    return accessible && accessible->role() == QAccessible::ToolTip;
}

// A card, or a type built on one (a dashboard card).
bool isCard(const QQuickItem *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        if (QString::fromLatin1(type->className()).startsWith(QStringLiteral("CardBackground")))
            return true;
    }
    return false;
}

// What bounds the items inside it: a card, or a control drawn on a card, or a popup.
bool holdsItsItems(const QQuickItem *item)
{
    if (item->inherits("QQuickPopupItem") || isCard(item))
        return true;
    const auto *background = item->inherits("QQuickControl") ? item->property("background").value<QQuickItem *>() : nullptr;
    return background && isCard(background);
}

QString placeOf(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRectF frameOf(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// What a user presses: a button of any kind, or an area that takes clicks or taps.
bool isPressable(const QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickMouseArea"))
        return true;
    const QObjectList handlers = item->children();
    return std::any_of(handlers.cbegin(), handlers.cend(), [](const QObject *handler) {
        return handler->inherits("QQuickTapHandler") && handler->property("enabled").toBool();
    });
}

bool insideFlickable(const QQuickItem *item)
{
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable"))
            return true;
    }
    return false;
}

// The items from the window's root down to the item.
QList<const QQuickItem *> lineage(const QQuickItem *item)
{
    QList<const QQuickItem *> line;
    for (; item; item = item->parentItem())
        line.prepend(item);
    return line;
}

// Whether `lower` is drawn before `upper` (neither holding the other): their branches below the
// nearest common ancestor are drawn by z, then in the order of the children.
bool drawnBelow(const QQuickItem *lower, const QQuickItem *upper)
{
    const QList<const QQuickItem *> one = lineage(lower);
    const QList<const QQuickItem *> other = lineage(upper);
    qsizetype depth = 0;
    while (depth < one.size() && depth < other.size() && one[depth] == other[depth])
        ++depth;
    if (depth == 0 || depth >= one.size() || depth >= other.size())
        return false;
    const QQuickItem *mine = one[depth];
    const QQuickItem *theirs = other[depth];
    if (mine->z() != theirs->z())
        return mine->z() < theirs->z();
    const QList<QQuickItem *> siblings = one[depth - 1]->childItems();
    return siblings.indexOf(mine) < siblings.indexOf(theirs);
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
    m_texts.clear();
    m_sheetRadius.reset();
    m_picture = m_window.grabWindow();
    if (QQuickItem *popup = topmostPopup()) {
        inspect(popup, 1.0, popup);
        inspectPopupPlace(popup);
        inspectSheet(popup);
        inspectPressables(popup);
    } else {
        for (QQuickItem *child : m_window.contentItem()->childItems()) {
            if (child != m_overlay)
                inspect(child, 1.0, nullptr);
        }
    }
    inspectOverlaps();
    inspectTooltipsOverPopups();
    m_problems.removeDuplicates();
    return m_problems;
}

QQuickItem *ScreenInspector::topmostPopup() const
{
    if (!m_overlay)
        return nullptr;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isVisible() || (*it)->opacity() <= 0 || !(*it)->inherits("QQuickPopupItem") || isToolTip(*it))
            continue;
        return *it;
    }
    return nullptr;
}

void ScreenInspector::inspect(QQuickItem *item, double opacity, QQuickItem *holder)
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
            m_problems << QStringLiteral("outside the window: %1 at %2").arg(describe(item), placeOf(shown));
        else if (cut)
            m_problems << QStringLiteral("cut off by its container: %1").arg(describe(item));
    }
    if (hasArea)
        inspectContainment(item, shown, holder);
    if (item->inherits("QQuickLayout"))
        inspectLayout(item);
    if (isText(item))
        inspectText(item, shown, opacity);
    else if (item->inherits("SymbolIcon"))
        inspectSymbol(item, shown, opacity);
    if (item->inherits("QQuickItemView"))
        inspectListRows(item);
    if (item->inherits("QQuickFlickable"))
        inspectScrolling(item);
    if (item->inherits("QQuickScrollBar"))
        inspectScrollBar(item);
    for (QQuickItem *child : item->childItems())
        inspect(child, opacity, holdsItsItems(item) ? item : holder);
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
    if (shown.isEmpty())
        return;
    const QRectF allGlyphs = glyphRect(item);
    const QRectF glyphs = allGlyphs & shown & QRectF(0, 0, m_window.width(), m_window.height());
    if (item->property("truncated").toBool())
        m_problems << QStringLiteral("cut short with an ellipsis: %1").arg(describe(item));
    else if (item->inherits("QQuickText") && item->property("contentWidth").toReal() > item->width() + 1)
        m_problems << QStringLiteral("drawn past its own box: %1").arg(describe(item));
    if (!glyphs.isEmpty())
        m_texts.append({item, glyphs});
    inspectFaces(item);
    inspectLineBreaks(item);
    // Inactive controls are exempt from the contrast rule, as in the accessibility guidelines. A
    // text half scrolled out of sight is read when it is scrolled in.
    if (!item->isEnabled() || glyphs.height() < allGlyphs.height() / 2)
        return;
    const QColor background = backgroundAround(shown);
    const double ratio = shownContrast(item->property("color").value<QColor>(), opacity, glyphs, background);
    if (ratio < (isLarge(item) ? minimumLargeContrast : minimumContrast))
        m_problems << QStringLiteral("contrast %1:1 on %2: %3")
                          .arg(ratio, 0, 'f', 2)
                          .arg(background.name(), describe(item));
}

// Wrapped Japanese and Chinese break where those languages break: no line starts with a small kana,
// a closing mark or "！", and the last line holds more than one or two characters cut from their word.
void ScreenInspector::inspectLineBreaks(QQuickItem *item)
{
    const QStringList lines = laidOutLines(item);
    if (lines.size() < 2 || !TextHelpers::containsKanaOrHan(lines.join(QString())))
        return;
    for (const QString &line : lines.mid(1)) {
        if (!line.isEmpty() && startsNoLine(line.front()))
            m_problems << QStringLiteral("a line starting with '%1': %2").arg(line.front()).arg(describe(item));
    }
    const QString &last = lines.constLast();
    const QString &before = lines.at(lines.size() - 2);
    const bool cutFromItsWord = !before.isEmpty() && before.back().isLetterOrNumber() && !last.isEmpty() && last.front().isLetterOrNumber();
    if (cutFromItsWord && TextHelpers::containsKanaOrHan(last) && letterCount(last) <= 2)
        m_problems << QStringLiteral("a last line of %1 characters cut from its word ('%2' / '%3'): %4")
                          .arg(letterCount(last))
                          .arg(before.right(4), last, describe(item));
}

// A character the window language's face or the colour emoji face has is drawn from that face,
// not from the desktop's fallback (an outline emoji, another region's full-width "·"). Code and
// figures meant to line up take the language's fixed-pitch face, not whichever the desktop has.
void ScreenInspector::inspectFaces(QQuickItem *item)
{
    const QFont font = item->property("font").value<QFont>();
    const QString scriptFace = languageFace(font.fixedPitch() || QFontInfo(font).fixedPitch());
    const char *shownText = item->inherits("QQuickTextInput") ? "displayText" : "text";
    QList<uint> characters = item->property(shownText).toString().toUcs4();
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    for (const char32_t character : std::as_const(characters)) {
        if (!drawsItself(character))
            continue;
        const QString owner = faceHas(scriptFace, character) ? scriptFace
                              : faceHas(emojiFace, character)  ? emojiFace
                                                               : QString();
        const QString face = faceDrawing(character, font);
        if (!owner.isEmpty() && face != owner)
            m_problems << QStringLiteral("'%1' drawn in %2, not %3: %4")
                              .arg(QString::fromUcs4(&character, 1), face, owner, describe(item));
    }
}

void ScreenInspector::inspectSymbol(QQuickItem *item, const QRectF &shown, double opacity)
{
    if (!item->isEnabled() || shown.width() < 2 || shown.height() < 2 || isOutlineOfSibling(item))
        return;
    // The symbol's own box is mostly clear: its surroundings are read a little outside it. An
    // outlined symbol is set off by its outline, whatever lies around.
    const QQuickItem *outline = sameSymbolDrawn(item, false);
    const QColor background = outline ? outline->property("color").value<QColor>() : backgroundAround(shown.adjusted(-2, -2, 2, 2));
    const double ratio = shownContrast(item->property("color").value<QColor>(), opacity, shown, background);
    if (ratio < minimumLargeContrast)
        m_problems << QStringLiteral("symbol contrast %1:1 on %2: %3 '%4'")
                          .arg(ratio, 0, 'f', 2)
                          .arg(background.name(), describe(item), item->property("symbol").toString());
}

double ScreenInspector::shownContrast(const QColor &colour, double opacity, const QRectF &drawn,
                                      const QColor &background) const
{
    const double asked = contrast(over(colour, colour.alphaF() * opacity, background), background);
    const double rendered = contrast(strongestAgainst(drawn, background), background);
    return std::min(asked, rendered);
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

// What lies below the scrollable height can never be scrolled into view, and a pane shows a scroll
// bar exactly when there is more than it shows, so its user knows.
void ScreenInspector::inspectScrolling(QQuickItem *flickable)
{
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    // Content shorter than the view is seen whole without scrolling.
    const qreal reach = std::max(contentHeight, flickable->height());
    for (QQuickItem *child : content->childItems()) {
        if (child->isVisible() && child->height() > 0 && child->y() + child->height() > reach + 1)
            m_problems << QStringLiteral("cannot be scrolled to (%1 below the end): %2")
                              .arg(child->y() + child->height() - reach)
                              .arg(describe(child));
    }
    QQuickItem *bar = verticalIndicatorOf(flickable);
    const bool scrolls = flickable->property("interactive").toBool() && contentHeight > flickable->height() + 1;
    if (scrolls && !bar)
        m_problems << QStringLiteral("scrolls with no scroll bar: %1").arg(describe(flickable));
    // Margins alone below the last row are nothing to scroll to.
    const QList<QQuickItem *> items = content->childItems();
    const bool allInView = std::all_of(items.cbegin(), items.cend(), [&](QQuickItem *item) {
        const QRectF area = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
        return !item->isVisible() || item->height() <= 0 || (area.top() >= -1 && area.bottom() <= flickable->height() + 1);
    });
    if (bar && thumbDrawn(bar) && allInView)
        m_problems << QStringLiteral("a scroll bar while everything is in view: %1").arg(describe(flickable));
}

void ScreenInspector::inspectScrollBar(QQuickItem *bar)
{
    if (thumbDrawn(bar) && bar->property("size").toReal() >= 1.0)
        m_problems << QStringLiteral("a scroll bar with nothing to scroll: %1").arg(describe(bar));
}

void ScreenInspector::forEachCrossing(const QList<ShownItem> &items, qreal margin,
                                      const std::function<void(const ShownItem &, const ShownItem &)> &act)
{
    for (qsizetype first = 0; first < items.size(); ++first) {
        for (qsizetype second = first + 1; second < items.size(); ++second) {
            const ShownItem &one = items[first];
            const ShownItem &other = items[second];
            const QRectF both = one.area & other.area;
            if (!isAncestor(one.item, other.item) && !isAncestor(other.item, one.item) && both.width() > margin
                && both.height() > margin)
                act(one, other);
        }
    }
}

// Two texts drawn over one another: neither can be read.
void ScreenInspector::inspectOverlaps()
{
    forEachCrossing(m_texts, 2, [this](const ShownItem &one, const ShownItem &other) {
        m_problems << QStringLiteral("texts over one another: %1 and %2").arg(describe(one.item), describe(other.item));
    });
}

// Each control a user presses in a popup has its own area there: none lies over another unless it
// lies beneath the other whole, as the backdrop a row's buttons stand on.
void ScreenInspector::inspectPressables(QQuickItem *popup)
{
    const QRectF popupArea = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
    QList<ShownItem> pressables;
    const std::function<void(QQuickItem *, double)> collect = [&](QQuickItem *item, double opacity) {
        opacity *= item->opacity();
        if (!item->isVisible() || !item->isEnabled() || opacity < 0.01)
            return;
        if (isPressable(item)) {
            bool cut = false;
            const QRectF shown = shownRect(item, &cut);
            // A control scrolled out of sight is read when it is scrolled in.
            if (item->width() <= 0 || item->height() <= 0 || (shown.isEmpty() && !insideFlickable(item)))
                m_problems << QStringLiteral("a control with no area of its own: %1").arg(describe(item));
            else if (!shown.isEmpty() && !popupArea.adjusted(-1, -1, 1, 1).contains(shown))
                m_problems << QStringLiteral("a control outside its popup: %1").arg(describe(item));
            else if (!shown.isEmpty())
                pressables.append({item, shown});
        }
        for (QQuickItem *child : item->childItems())
            collect(child, opacity);
    };
    collect(popup, 1.0);
    const auto backdropOf = [](const ShownItem &under, const ShownItem &over) {
        return under.area.contains(over.area) && under.area != over.area && drawnBelow(under.item, over.item);
    };
    forEachCrossing(pressables, 1, [&](const ShownItem &one, const ShownItem &other) {
        if (!backdropOf(one, other) && !backdropOf(other, one))
            m_problems << QStringLiteral("controls over one another: %1 and %2").arg(describe(one.item), describe(other.item));
    });
}

// Every item shows whole inside the card or popup that holds it: what runs past it lies on the
// page beside it, or is cut at its edge.
void ScreenInspector::inspectContainment(QQuickItem *item, const QRectF &shown, QQuickItem *holder)
{
    if (holder && holder != item && !frameOf(holder).adjusted(-1, -1, 1, 1).contains(shown))
        m_problems << QStringLiteral("drawn outside the card or popup that holds it: %1 at %2").arg(describe(item), placeOf(shown));
}

// What a row or column lays out fits its width: a layout too narrow for its items pushes them
// past its side. (A stack of rows may peek out below on purpose.)
void ScreenInspector::inspectLayout(QQuickItem *layout)
{
    const QRectF bounds = frameOf(layout);
    for (QQuickItem *child : layout->childItems()) {
        const QRectF frame = frameOf(child);
        const bool pastSide = frame.left() < bounds.left() - 1 || frame.right() > bounds.right() + 1;
        if (child->isVisible() && child->width() > 0 && child->height() > 0 && pastSide)
            m_problems << QStringLiteral("runs past the row or column that lays it out: %1").arg(describe(child));
    }
    if (layout->inherits("QQuickGridLayout"))
        inspectGridRows(layout);
}

// Tiles side by side in a grid end on one line: a row of ragged bottoms reads as unfinished.
void ScreenInspector::inspectGridRows(QQuickItem *grid)
{
    const QList<QQuickItem *> children = grid->childItems();
    for (qsizetype first = 0; first < children.size(); ++first) {
        for (qsizetype second = first + 1; second < children.size(); ++second) {
            QQuickItem *one = children[first];
            QQuickItem *other = children[second];
            const bool shown = one->isVisible() && other->isVisible() && one->height() > 0 && other->height() > 0;
            if (shown && std::abs(one->y() - other->y()) <= 1 && std::abs(one->height() - other->height()) > 1)
                m_problems << QStringLiteral("one row of a grid in heights %1 and %2: %3 and %4")
                                  .arg(one->height())
                                  .arg(other->height())
                                  .arg(describe(one), describe(other));
        }
    }
}

// A tooltip left over what its control opened hides the popup's own texts.
void ScreenInspector::inspectTooltipsOverPopups()
{
    if (!m_overlay)
        return;
    QList<QQuickItem *> tips;
    QList<QQuickItem *> popups;
    for (QQuickItem *layer : m_overlay->childItems()) {
        if (layer->isVisible() && layer->opacity() > 0 && layer->inherits("QQuickPopupItem"))
            (isToolTip(layer) ? tips : popups).append(layer);
    }
    for (QQuickItem *tip : tips) {
        for (QQuickItem *popup : popups) {
            const QRectF both = frameOf(tip) & frameOf(popup);
            if (both.width() > 2 && both.height() > 2)
                m_problems << QStringLiteral("a tooltip over an open popup: %1 over %2").arg(describe(tip), describe(popup));
        }
    }
}

// A popup that dims the window has its dimmer right beneath it.
bool ScreenInspector::isSheet(QQuickItem *popup) const
{
    const QList<QQuickItem *> layers = m_overlay ? m_overlay->childItems() : QList<QQuickItem *>();
    const qsizetype at = layers.indexOf(popup);
    return at > 0 && layers[at - 1]->isVisible() && !layers[at - 1]->inherits("QQuickPopupItem");
}

// A sheet or panel lies in the window's content, below its menu bar: the menu titles stay whole.
// A sheet keeps the margin every sheet keeps to the content's edges. Menus stand where they are
// opened.
void ScreenInspector::inspectPopupPlace(QQuickItem *popup)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(popup);
    auto *content = m_window.property("contentItem").value<QQuickItem *>();
    if (!content || (accessible && accessible->role() == QAccessible::PopupMenu))
        return;
    const qreal margin = isSheet(popup) ? sheetMargin : 0;
    const QRectF room = frameOf(content).adjusted(margin - 0.5, margin - 0.5, 0.5 - margin, 0.5 - margin);
    if (!room.contains(frameOf(popup))) {
        m_problems << QStringLiteral("%1 not %2 px inside the window's content %3: %4 at %5")
                          .arg(isSheet(popup) ? QStringLiteral("a sheet") : QStringLiteral("a panel"))
                          .arg(margin)
                          .arg(placeOf(frameOf(content)), describe(popup), placeOf(frameOf(popup)));
    }
}

// A sheet shows its background's rounded corners: just inside each corner's tip the dimmed window
// shows, not the sheet's own surface a little further in.
void ScreenInspector::inspectSheet(QQuickItem *popup)
{
    if (!isSheet(popup))
        return;
    const auto *background = popup->property("background").value<QQuickItem *>();
    m_sheetRadius = background ? background->property("radius").toReal() : 0.0;
    const QRectF frame = frameOf(popup);
    const qreal scale = m_picture.devicePixelRatio();
    const auto pixel = [&](const QPointF &point) {
        const QPoint at = (point * scale).toPoint();
        return m_picture.rect().contains(at) ? QColor::fromRgb(m_picture.pixel(at)) : QColor();
    };
    const std::pair<QPointF, QPointF> corners[] = {{frame.topLeft(), {1, 1}},
                                                   {frame.topRight(), {-1, 1}},
                                                   {frame.bottomLeft(), {1, -1}},
                                                   {frame.bottomRight(), {-1, -1}}};
    for (const auto &[corner, inward] : corners) {
        const QColor tip = pixel(corner + inward * 1.5);
        const QColor surface = pixel(corner + inward * 6);
        if (tip.isValid() && surface.isValid() && contrast(tip, surface) < 1.1) {
            m_problems << QStringLiteral("a sheet with square corners: %1").arg(describe(popup));
            return;
        }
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
        if (shown != before && !shown.isEmpty() && !scrollsToReveal(parent, before, shown))
            *cutByNonScrollingParent = true;
    }
    return shown;
}

QRectF ScreenInspector::glyphRect(QQuickItem *text) const
{
    const qreal width = std::min(text->property("contentWidth").toReal(), text->width());
    const qreal height = std::min(text->property("contentHeight").toReal(), text->height());
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
                               ? text->property("effectiveHorizontalAlignment").toInt()
                               : text->property("horizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    qreal x = left;
    if (horizontal & Qt::AlignRight)
        x = text->width() - right - width;
    else if (horizontal & Qt::AlignHCenter)
        x = left + (text->width() - left - right - width) / 2;
    qreal y = top;
    if (vertical & Qt::AlignBottom)
        y = text->height() - bottom - height;
    else if (vertical & Qt::AlignVCenter)
        y = top + (text->height() - top - bottom - height) / 2;
    return text->mapRectToScene(QRectF(x, y, width, height));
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

QColor ScreenInspector::strongestAgainst(const QRectF &rect, const QColor &background) const
{
    const qreal scale = m_picture.devicePixelRatio();
    const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect() & m_picture.rect();
    // The strongest colour is the lightest or the darkest one drawn.
    QRgb lightest = background.rgb();
    QRgb darkest = background.rgb();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = m_picture.pixel(x, y);
            if (luminance(pixel) > luminance(lightest))
                lightest = pixel;
            if (luminance(pixel) < luminance(darkest))
                darkest = pixel;
        }
    }
    const QRgb strongest = contrast(QColor::fromRgb(lightest), background) > contrast(QColor::fromRgb(darkest), background)
                               ? lightest
                               : darkest;
    return QColor::fromRgb(strongest);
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
