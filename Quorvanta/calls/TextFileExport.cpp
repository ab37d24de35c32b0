/*
 * Encodes the text as UTF-8 and writes it through QSaveFile; a failed open, short write or failed
 * commit all end in one translated message.
 */
#include "calls/TextFileExport.h"

#include <QCoreApplication>
#include <QSaveFile>

QString writeTextExport(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) == bytes.size() && file.commit())
            return {};
    }
    return QCoreApplication::translate("TextFileExport", "파일을 저장하지 못했어요: %1").arg(file.errorString());
}
