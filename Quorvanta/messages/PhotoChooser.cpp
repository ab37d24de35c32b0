#include "messages/PhotoChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

namespace {

PhotoChooser::Choice &choice()
{
    static PhotoChooser::Choice replaced;
    return replaced;
}

QString imageFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return QCoreApplication::translate("PhotoChooser", "이미지") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

namespace PhotoChooser {

std::optional<QString> choosePhoto()
{
    if (choice())
        return choice()();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = QFileDialog::getOpenFileName(nullptr, QString(), folder, imageFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void setChoice(Choice replacement)
{
    choice() = std::move(replacement);
}

} // namespace PhotoChooser
