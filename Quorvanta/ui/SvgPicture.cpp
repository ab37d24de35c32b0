/*
 * Parses the SVG file on each paint and stretches it over the whole item, whatever its
 * proportions. A file that does not parse paints nothing.
 */
#include "ui/SvgPicture.h"

#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>

SvgPicture::SvgPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SvgPicture::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

void SvgPicture::paint(QPainter *painter)
{
    // The renderer takes a file name, not a URL.
    QSvgRenderer renderer(QQmlFile::urlToLocalFileOrQrc(m_source));
    if (renderer.isValid())
        renderer.render(painter, QRectF(0, 0, width(), height()));
}
