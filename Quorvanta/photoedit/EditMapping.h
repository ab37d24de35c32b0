#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// Where each pixel of an edited picture (mirrored left-right, then turned clockwise) comes from
// in the source picture, so the edited picture can be filled straight from the source.
class EditMapping
{
public:
    // Only the two lowest bits of quarterTurns count, so -1 turns counter-clockwise.
    EditMapping(QSize source, int quarterTurns, bool flipH);

    QSize editedSize() const { return m_edited; }
    // Every pixel stays where it is.
    bool keepsPlaces() const;
    // Fills `edited` (32-bit, as the source) with the edited picture's pixels from `origin` on.
    void fill(const QImage &source, QPoint origin, QImage &edited) const;

private:
    QSize m_edited;
    // Source x and y of edited pixel (ex, ey): start + ex * perX + ey * perY.
    QPoint m_start;
    QPoint m_perX;
    QPoint m_perY;
};
