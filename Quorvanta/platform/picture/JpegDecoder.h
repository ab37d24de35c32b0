#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>

#include <memory>

// One JPEG decoded through libjpeg (opened at the first JPEG) with its memory in our hands: the
// header is read first, the picture is decoded scaled by eighths with libjpeg's DCT scaling, and
// libjpeg's own buffers for the whole picture (a progressive or multi-scan JPEG keeps every
// coefficient whatever the output size) are refused past the limit given. Not thread-safe; one
// decoder per picture.
class JpegDecoder
{
public:
    // The bytes must outlive the decoder.
    explicit JpegDecoder(const QByteArray &bytes);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    static bool isJpeg(const QByteArray &bytes);

    // Reads the header; false when libjpeg is missing or the bytes hold no JPEG it can decode.
    bool readHeader();
    QSize storedSize() const;
    // The colour profile the JPEG carries (empty when none).
    QByteArray iccProfile();
    // What libjpeg keeps of the whole picture while it decodes: every coefficient of a progressive
    // or multi-scan JPEG, none of a single-scan one.
    qint64 wholePictureBytes() const;
    // The size libjpeg decodes to at eighths/8 of the stored size (1 to 8).
    QSize outputSize(int eighths);
    // The picture decoded at eighths/8 and placed as the transformation says (mirrored, flipped,
    // then turned clockwise, as Qt's readers apply it) row by row, so no second copy of it is
    // made; libjpeg's whole-picture buffers are refused past libraryMemory. A null image when it
    // fails.
    QImage decode(int eighths, qint64 libraryMemory, QImageIOHandler::Transformations transformation);

private:
    struct State;
    bool decodeInto(QImage &image, int eighths, qint64 libraryMemory, QImageIOHandler::Transformations transformation);

    const QByteArray &m_bytes;
    std::unique_ptr<State> m_state;
};
