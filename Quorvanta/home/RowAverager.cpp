/*
 * Shrinks a picture by averaging without ever holding the source whole. The constructor maps each
 * source column to a shrunk one, addRow adds a row's premultiplied pixels to m_sums, and finishRow
 * turns the sums into one output line once its last source row is in. Rows must come in order,
 * since m_nextSourceRow alone says which one is being added.
 */
#include "home/RowAverager.h"

RowAverager::RowAverager(QSize source, QSize shrunk)
    : m_source(source)
    // Never larger than the source, so every pixel of the smaller picture covers at least one.
    , m_picture(shrunk.boundedTo(source), QImage::Format_ARGB32_Premultiplied)
{
    const int shrunkWidth = m_picture.width();
    m_sourceColumnsEnd.resize(size_t(shrunkWidth));
    m_sourceColumnsIn.resize(size_t(shrunkWidth));
    m_sums.resize(size_t(shrunkWidth) * 4);
    for (int column = 0; column < source.width(); ++column) {
        // Five columns shrunk to two: 0, 1 and 2 fall in column 0, 3 and 4 in column 1, so the
        // ends are 3 and 5 and the counts 3 and 2. The product is 64-bit so that wide pictures do
        // not overflow it.
        const auto shrunkColumn = size_t(qint64(column) * shrunkWidth / source.width());
        m_sourceColumnsEnd[shrunkColumn] = column + 1;
        ++m_sourceColumnsIn[shrunkColumn];
    }
}

int RowAverager::shrunkRowOf(int sourceRow) const
{
    return int(qint64(sourceRow) * m_picture.height() / m_source.height());
}

void RowAverager::addRow(const uchar *rgba)
{
    if (m_nextSourceRow >= m_source.height())
        return;
    // Each shrunk column's run of source pixels is summed in registers, then added once.
    int column = 0;
    for (size_t shrunkColumn = 0; shrunkColumn < m_sourceColumnsEnd.size(); ++shrunkColumn) {
        // 32 bits hold a run of over 16 million pixels at 255 each.
        quint32 red = 0;
        quint32 green = 0;
        quint32 blue = 0;
        quint32 alphas = 0;
        for (const int end = m_sourceColumnsEnd[shrunkColumn]; column < end; ++column, rgba += 4) {
            const uint alpha = rgba[3];
            if (alpha == 255) {
                red += rgba[0];
                green += rgba[1];
                blue += rgba[2];
            } else {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
                // 100.
                red += (rgba[0] * alpha + 127) / 255;
                green += (rgba[1] * alpha + 127) / 255;
                blue += (rgba[2] * alpha + 127) / 255;
            }
            alphas += alpha;
        }
        quint64 *sums = &m_sums[shrunkColumn * 4];
        sums[0] += red;
        sums[1] += green;
        sums[2] += blue;
        sums[3] += alphas;
    }
    ++m_rowsGathered;
    const int shrunkRow = shrunkRowOf(m_nextSourceRow++);
    if (m_nextSourceRow == m_source.height() || shrunkRowOf(m_nextSourceRow) != shrunkRow)
        finishRow(shrunkRow);
}

void RowAverager::finishRow(int shrunkRow)
{
    auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(shrunkRow));
    for (int column = 0; column < m_picture.width(); ++column) {
        quint64 *sums = &m_sums[size_t(column) * 4];
        const quint64 count = quint64(m_sourceColumnsIn[size_t(column)]) * quint64(m_rowsGathered);
        // Half the count is added to round to nearest: a sum of 1000 over 6 pixels gives 1003 / 6
        // = 167.
        const auto mean = [count](quint64 sum) { return int((sum + count / 2) / count); };
        line[column] = qRgba(mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3]));
        std::fill(sums, sums + 4, 0);
    }
    m_rowsGathered = 0;
}
