#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QRunnable>
#include <QSize>
#include <QString>

// One icon drawn on the global thread pool; it reports `finished` from that worker.
class AppIconResponse : public QQuickImageResponse, public QRunnable
{
public:
    AppIconResponse(quint64 key, QSize requestedSize);

    void run() override;
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override { return m_error; }

private:
    quint64 m_key;
    QSize m_requestedSize;
    QImage m_image;
    QString m_error;
};
