#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Placing files that come from the phone into local folders. Phone-side names are outside input:
// only a plain last component is ever joined to a local folder, and nothing is overwritten.
namespace LocalFiles {

// The name as a local file name: empty, ".", "..", names holding "/", NUL or control characters
// give nothing.
std::optional<QString> safeName(const QString &name);

// The last non-empty "/"-separated part of a phone path; the path itself when it has none.
QString lastComponent(const QString &path);

// The n-th candidate for a taken name: "base (n).ext", or "base (n)" without extension.
QString numberedName(const QString &name, int n);

// The first of name, "name (2)", "name (3)", ... at which nothing exists in the folder.
QString uniquePath(const QString &folder, const QString &name);

// Moves a finished temporary file onto the first free name of that sequence; never replaces a
// file (the rename refuses an existing target). The final path, or nothing (the temporary file is
// then removed).
std::optional<QString> moveToUniqueName(const QString &temporaryPath, const QString &folder, const QString &name);

// Writes the bytes, or copies a file, into the folder under the first free name of that sequence,
// through a temporary file in the folder: a failure leaves nothing behind.
std::optional<QString> writeUnique(const QString &folder, const QString &name, const QByteArray &bytes);
std::optional<QString> copyUnique(const QString &folder, const QString &name, const QString &sourcePath);

// A new empty file in the folder, readable by the user alone, for a transfer to fill; its
// name starts with prefix. Empty when it cannot be made.
QString makeTemporaryFile(const QString &folder, const QString &prefix);

// Removes temporary files of these name patterns that a run which ended early left behind
// (older than an hour, so a transfer still under way keeps its file).
void removeLeftovers(const QString &folder, const QStringList &patterns);

// Creates the folder (and its parents) readable by the user alone.
bool makePrivateFolder(const QString &path);

} // namespace LocalFiles
