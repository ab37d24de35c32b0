/*
 * Draws three random but repeatable PNG screens and lays them out as files in a simulated phone's
 * folder. The constructor shows the first as a still image; on() then moves the whole prepared set
 * into place.
 */
#include "ChangingScreen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

ChangingScreen::ChangingScreen(const QString &stateDir, const QString &phone)
    : m_prepared(stateDir + QStringLiteral("/changing-screens-of-") + phone)
    , m_phoneFolder(stateDir + QStringLiteral("/phones/") + phone)
{
    QDir().mkpath(m_prepared);
    QDir().mkpath(m_phoneFolder);
    for (quint32 seed = 1; seed <= 3; ++seed) {
        QFile screen(m_prepared + QStringLiteral("/%1.png").arg(seed));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(phoneScreen(seed));
    }
    // QFile::copy() does not overwrite, so an image left from before must go first.
    QFile::remove(m_phoneFolder + QStringLiteral("/screen.png"));
    QFile::copy(m_prepared + QStringLiteral("/1.png"), m_phoneFolder + QStringLiteral("/screen.png"));
}

// A rename makes all screens appear in one step. The prepared folder is gone afterwards, so a
// second call returns false.
bool ChangingScreen::on()
{
    return QDir().rename(m_prepared, m_phoneFolder + QStringLiteral("/screens"));
}

QByteArray ChangingScreen::phoneScreen(quint32 seed)
{
    QImage image(1440, 3088, QImage::Format_RGB32);
    image.fill(QColor(245, 247, 250));
    QRandomGenerator random(seed);
    for (int row = 300; row < 1100; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        // qRgb() keeps eight bits per channel, so large sums wrap: 239 + 39 = 278 becomes 22.
        for (int column = 0; column < image.width(); ++column)
            line[column] = qRgb(column / 6 + int(random.bounded(40)), row / 5 + int(random.bounded(40)),
                                120 + int(random.bounded(40)));
    }
    QPainter painter(&image);
    for (int row = 1200; row < 3000; row += 32) {
        for (int column = 40; column < 1400; column += 12) {
            // Leaves out about one mark in three.
            if (random.bounded(3) != 0)
                painter.fillRect(column, row, 9, 18, QColor::fromRgb(random.bounded(0x1000000u)));
        }
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
