#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Rows of a picture added one after another, top to bottom, and averaged into a smaller picture:
// every source pixel counts towards the one pixel of the smaller picture it falls in, so each of
// those is the mean of the source pixels it covers (premultiplied, so clear pixels add no colour).
class RowAverager
{
public:
    RowAverager(QSize source, QSize shrunk);

    // The next source row: source.width() pixels of R, G, B, A (8 bits each, not premultiplied).
    void addRow(const uchar *rgba);
    // The smaller picture (premultiplied ARGB32), whole once every source row was added.
    QImage picture() const { return m_picture; }

private:
    int shrunkRowOf(int sourceRow) const;
    void finishRow(int shrunkRow);

    QSize m_source;
    // The source columns of each shrunk column end before this one.
    std::vector<int> m_sourceColumnsEnd;
    std::vector<int> m_sourceColumnsIn;
    // Per shrunk column of the row being gathered: premultiplied red, green, blue and alpha.
    std::vector<quint64> m_sums;
    int m_nextSourceRow = 0;
    int m_rowsGathered = 0;
    QImage m_picture;
};
