/*
 * Paints a phone body in layers placed by DeviceIllustrationLayout, and maps body shapes to and
 * from their lower-case names. A new form, margin or item size goes through changeDrawing(), which
 * announces the drawing's rectangle and schedules a repaint; accent and glow only repaint. paint()
 * finds that rectangle, moves the origin to its corner and stacks glow, body, screen and details,
 * so the layer methods all work relative to the drawing.
 */
#include "ui/DeviceIllustration.h"

#include "ui/DeviceIllustrationLayout.h"
#include "ui/ShadowPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>

namespace {

QColor grey(qreal level, qreal opacity = 1.0)
{
    QColor colour = QColor::fromRgbF(level, level, level);
    colour.setAlphaF(opacity);
    return colour;
}

QColor withOpacity(QColor colour, qreal opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

// A blurred copy of the shape that fades out over `blur` beyond its edge.
void paintBlurredRoundedRect(QPainter *painter, const QRectF &rect, qreal radius, const QColor &colour, qreal blur)
{
    // The picture is made for the device's pixel ratio, and its target grows by `blur` on each
    // side to hold the fade: a 100 x 200 shape with blur 8 is drawn into 116 x 216.
    const QImage picture =
        ShadowPicture::roundedRect(rect.size(), radius, blur, colour, painter->device()->devicePixelRatioF());
    painter->drawImage(rect.adjusted(-blur, -blur, blur, blur), picture);
}

using Form = DeviceForm::Form;

// Both directions of the name lookup search this table, so a form without a row here would be
// named "generic" and its own name would read back as Generic.
const std::array<std::pair<Form, const char *>, 8> formNames{{
    {Form::Ultra, "ultra"},
    {Form::Plus, "plus"},
    {Form::Base, "base"},
    {Form::Fold, "fold"},
    {Form::Flip, "flip"},
    {Form::Tablet, "tablet"},
    {Form::Pixel, "pixel"},
    {Form::Generic, "generic"},
}};

} // namespace

QString DeviceIllustration::formName(Form form)
{
    for (const auto &[candidate, name] : formNames) {
        if (candidate == form)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("generic");
}

QString DeviceIllustration::formName(const QString &name, const QString &model)
{
    return formName(DeviceForm::detect(name, model));
}

Form DeviceIllustration::formFromName(const QString &name)
{
    for (const auto &[form, candidate] : formNames) {
        if (name == QLatin1String(candidate))
            return form;
    }
    return Form::Generic;
}

DeviceIllustration::DeviceIllustration(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DeviceIllustration::setForm(const QString &form)
{
    if (m_form == form)
        return;
    m_form = form;
    emit formChanged();
    changeDrawing();
}

void DeviceIllustration::setAccent(const QColor &accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    emit accentChanged();
    update();
}

void DeviceIllustration::setGlow(bool glow)
{
    if (m_glow == glow)
        return;
    m_glow = glow;
    emit glowChanged();
    update();
}

void DeviceIllustration::setMargin(qreal margin)
{
    // The comparison is relative: against a margin of 0 only 0 itself counts as equal.
    if (qFuzzyCompare(m_margin, margin))
        return;
    m_margin = margin;
    emit marginChanged();
    changeDrawing();
}

QRectF DeviceIllustration::drawingRect() const
{
    // A 100 x 200 item with margin 10 leaves 80 x 180; the generic ratio 0.47 then gives about 80
    // x 170, centred at (50, 100).
    const QRectF space = boundingRect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const QSizeF size = DeviceIllustrationLayout::compute(formFromName(m_form), space.size()).size;
    return QRectF(space.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void DeviceIllustration::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The rectangle is relative to the item, so a mere move leaves the drawing as it is.
    if (newGeometry.size() != oldGeometry.size())
        changeDrawing();
}

void DeviceIllustration::changeDrawing()
{
    emit drawingRectChanged();
    update();
}

void DeviceIllustration::paint(QPainter *painter)
{
    const QRectF drawing = drawingRect();
    // Margins that use up the width or height leave no positive size, and nothing is painted.
    if (drawing.isEmpty())
        return;
    // The size already has the form's ratio, so computing with it again keeps it and yields the
    // places of the layers.
    const DeviceIllustrationLayout layout = DeviceIllustrationLayout::compute(formFromName(m_form), drawing.size());
    painter->translate(drawing.topLeft());
    if (m_glow)
        paintGlow(painter, layout);
    paintBody(painter, layout);
    paintScreen(painter, layout);
    paintDetails(painter, layout);
}

void DeviceIllustration::paintGlow(QPainter *painter, const DeviceIllustrationLayout &layout) const
{
    const QRectF body(QPointF(0, 0), layout.size);
    constexpr qreal glowScale = 1.03;
    // Size and corner radius grow by the same factor around the same centre: a 100 x 200 body
    // glows from 103 x 206, reaching 1.5 and 3 past its edges before the blur.
    const QSizeF scaled = layout.size * glowScale;
    const QRectF glow(body.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    paintBlurredRoundedRect(painter, glow, layout.cornerRadius * glowScale, withOpacity(m_accent, 0.28),
                            layout.glowBlur);
}

void DeviceIllustration::paintBody(QPainter *painter, const DeviceIllustrationLayout &layout) const
{
    const QRectF body(QPointF(0, 0), layout.size);
    const qreal radius = layout.cornerRadius;
    // The shadow goes first so that the body covers all but its lower offset and soft rim.
    paintBlurredRoundedRect(painter, body.translated(0, layout.shadowOffset), radius, grey(0, 0.35),
                            layout.shadowBlur / 2);

    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, grey(0.34));
    fill.setColorAt(1, grey(0.15));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(body, radius, radius);

    // A pen straddles its path, so the outline runs half its width inside the body to stay within
    // it: a border of 1.2 moves in by 0.6. The radius shrinks as much to keep the corners
    // concentric.
    const qreal inset = layout.borderWidth / 2;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(grey(1, 0.12), layout.borderWidth));
    painter->drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

void DeviceIllustration::paintScreen(QPainter *painter, const DeviceIllustrationLayout &layout) const
{
    const QRectF screen = layout.screen;
    QPainterPath shape;
    shape.addRoundedRect(screen, layout.screenRadius, layout.screenRadius);

    QLinearGradient fill(screen.topLeft(), screen.bottomLeft());
    fill.setColorAt(0, QColor(58, 132, 240));
    fill.setColorAt(1, QColor(14, 42, 94));
    painter->fillPath(shape, fill);

    // Beyond the centre the gradient continues with its last stop, which is fully transparent, so
    // only the upper left of the screen is lightened.
    QLinearGradient sheen(screen.topLeft(), screen.center());
    sheen.setColorAt(0, grey(1, 0.18));
    sheen.setColorAt(1, grey(1, 0));
    painter->fillPath(shape, sheen);
}

void DeviceIllustration::paintDetails(QPainter *painter, const DeviceIllustrationLayout &layout) const
{
    // Drops the border pen that paintBody() left set, which would otherwise outline the camera and
    // the key.
    painter->setPen(Qt::NoPen);
    if (layout.camera) {
        painter->setBrush(Qt::black);
        painter->drawEllipse(*layout.camera);
    }
    if (layout.hinge) {
        const qreal opacity = formFromName(m_form) == Form::Fold ? 0.07 : 0.08;
        painter->fillRect(*layout.hinge, grey(1, opacity));
    }
    constexpr qreal keyRadius = 2;
    painter->setBrush(grey(0.42));
    painter->drawRoundedRect(layout.sideKey, keyRadius, keyRadius);
}
