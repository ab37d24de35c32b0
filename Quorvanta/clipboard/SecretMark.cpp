/*
 * Sets and recognises the secret hint on clipboard data.
 */
#include "clipboard/SecretMark.h"

#include <QMimeData>

namespace {
const QString hintType = QStringLiteral("x-kde-passwordManagerHint");
const QByteArray secretValue = QByteArrayLiteral("secret");
} // namespace

void SecretMark::put(QMimeData &data)
{
    data.setData(hintType, secretValue);
}

bool SecretMark::isOn(const QMimeData &data)
{
    // The format with any other value does not count.
    return data.hasFormat(hintType) && data.data(hintType) == secretValue;
}
