/*
 * Lets the user pick one picture through the desktop's file dialog, or through a replacement
 * function when one is set.
 */
#include "messages/PhotoChooser.h"

#include "settings/FileChooser.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

// A local static, so it is constructed on first use and shared by setChoice() and choosePhoto().
PhotoChooser::Choice &choice()
{
    static PhotoChooser::Choice replaced;
    return replaced;
}

QString imageFilter()
{
    // Built from the formats Qt can read here: png and jpg would give "이미지 (*.png *.jpg)".
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return QCoreApplication::translate("PhotoChooser", "이미지") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

namespace PhotoChooser {

std::optional<QString> choosePhoto()
{
    // The first call fetches the replacement, the second runs it.
    if (choice())
        return choice()();
    const QStringList paths = FileChooser::chooseFiles(QCoreApplication::translate("PhotoChooser", "첨부할 사진을 고르세요."),
                                                       QCoreApplication::translate("PhotoChooser", "첨부"), false,
                                                       FileChooser::picturesFolder(), {imageFilter()});
    if (paths.isEmpty())
        return std::nullopt;
    return paths.constFirst();
}

void setChoice(Choice replacement)
{
    choice() = std::move(replacement);
}

} // namespace PhotoChooser
