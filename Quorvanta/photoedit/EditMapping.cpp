/*
 * Reduces a mirror and a turn to one start point and two steps through the source. The constructor
 * works them out, keepsPlaces() recognises the identity, and fill() follows them with additions
 * alone for the pixels of a row.
 */
#include "photoedit/EditMapping.h"

#include <algorithm>

EditMapping::EditMapping(QSize source, int quarterTurns, bool flipH)
{
    // Masking handles negative turns too: -1 & 3 is 3, three quarters clockwise.
    const int turns = quarterTurns & 3;
    const int lastX = source.width() - 1;
    const int lastY = source.height() - 1;
    m_edited = (turns & 1) ? source.transposed() : source;
    // Turned clockwise by a quarter, the source's column x becomes row x, counted from the right.
    switch (turns) {
    case 0:
        m_start = {0, 0}, m_perX = {1, 0}, m_perY = {0, 1};
        break;
    case 1:
        // In a 4x3 source, edited (0, 0) reads source (0, 2), the bottom left corner, and a step
        // to the right goes one source row up.
        m_start = {0, lastY}, m_perX = {0, -1}, m_perY = {1, 0};
        break;
    case 2:
        m_start = {lastX, lastY}, m_perX = {-1, 0}, m_perY = {0, -1};
        break;
    default:
        m_start = {lastX, 0}, m_perX = {0, 1}, m_perY = {-1, 0};
        break;
    }
    if (flipH) {
        // The mirror precedes the turn, so source x becomes lastX - x: unturned and 4 wide, edited
        // column 1 reads column 3 - 1 = 2.
        m_start.setX(lastX - m_start.x());
        m_perX.setX(-m_perX.x());
        m_perY.setX(-m_perY.x());
    }
}

bool EditMapping::keepsPlaces() const
{
    return m_start == QPoint(0, 0) && m_perX == QPoint(1, 0) && m_perY == QPoint(0, 1);
}

void EditMapping::fill(const QImage &source, QPoint origin, QImage &edited) const
{
    // Square blocks keep the source's rows at hand in the cache when a turn walks its columns.
    constexpr int block = 64;
    const uchar *pixels = source.constBits();
    const qsizetype bytesPerLine = source.bytesPerLine();
    for (int top = 0; top < edited.height(); top += block) {
        for (int left = 0; left < edited.width(); left += block) {
            const int right = std::min(left + block, edited.width());
            const int bottom = std::min(top + block, edited.height());
            for (int y = top; y < bottom; ++y) {
                auto *line = reinterpret_cast<QRgb *>(edited.scanLine(y));
                // Nothing checks bounds here, so origin plus the size of edited must stay within
                // editedSize().
                const QPoint first = m_start + (origin.x() + left) * m_perX + (origin.y() + y) * m_perY;
                int sourceX = first.x();
                int sourceY = first.y();
                for (int x = left; x < right; ++x) {
                    line[x] = reinterpret_cast<const QRgb *>(pixels + sourceY * bytesPerLine)[sourceX];
                    sourceX += m_perX.x();
                    sourceY += m_perX.y();
                }
            }
        }
    }
}
