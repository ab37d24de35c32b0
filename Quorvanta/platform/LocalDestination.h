#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <tl/expected.hpp>

// Where a file that comes from the phone may land on this computer. Phone names are outside
// input: only their last component is used, and the result must stay inside its folder.
namespace LocalDestination {

// The path of name's last component, without bidirectional controls, inside folder; nothing when
// that is no plain file name (empty, ".", "..", control characters) or the path would leave the folder.
std::optional<QString> fileInside(const QString &folder, const QString &name);

// "name.ext", then "name (2).ext", "name (3).ext", ...: the candidate for a given number, never
// longer than 255 bytes when name is not.
QString numberedName(const QString &name, int number);

// Moves the finished file at source onto the first numbered name free in folder, never
// replacing a file (the move and the check are one step); the result is the final path.
tl::expected<QString, QString> moveOntoFreeName(const QString &source, const QString &folder, const QString &name);

// Writes the bytes, or copies a file, into the folder under the first free numbered name,
// through a temporary file in the folder: a failure leaves nothing behind. The final path.
std::optional<QString> writeOntoFreeName(const QString &folder, const QString &name, const QByteArray &bytes);
std::optional<QString> copyOntoFreeName(const QString &folder, const QString &name, const QString &sourcePath);
// The same with what fill writes into the file (false when it fails), so large contents need not
// be held in memory first.
std::optional<QString> fillOntoFreeName(const QString &folder, const QString &name, const std::function<bool(QFile &)> &fill);

} // namespace LocalDestination
