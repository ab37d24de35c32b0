// A program that has one picture decoder decode the picture file it is given twice at once (each
// of its lanes busy, each within 400x400), for tests that end the program while its decoder works.
#include "platform/picture/PictureDecoderPool.h"

#include <QCoreApplication>
#include <QFile>

#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QFile picture(QString::fromLocal8Bit(argv[2]));
    if (!picture.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = picture.readAll();
    PictureDecoderPool pool(QString::fromLocal8Bit(argv[1]), PictureDecoderPool::defaultDeadline(), 1);
    std::thread other([&] { pool.decode(bytes, {400, 400}); });
    pool.decode(bytes, {400, 400});
    other.join();
    return 0;
}
