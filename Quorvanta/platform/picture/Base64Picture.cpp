#include "platform/picture/Base64Picture.h"

#include "platform/PhonePicture.h"

#include <QtConcurrent>

Base64Picture::Base64Picture(QObject *owner, QSize fit, Show show)
    : m_owner(owner)
    , m_fit(fit)
    , m_show(std::move(show))
{
}

void Base64Picture::load(const QString &base64)
{
    const quint64 generation = ++m_generation;
    // The picture of the text before is not shown for this one.
    m_show({});
    if (base64.isEmpty())
        return;
    // The loader lives as long as its owner, which the continuation's context guards.
    QtConcurrent::run(&PhonePicture::fromBase64, base64, m_fit).then(m_owner, [this, generation](const QImage &image) {
        if (generation == m_generation)
            m_show(image);
    });
}
