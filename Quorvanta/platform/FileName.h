#pragma once

#include <QString>
#include <QStringView>

// Names that come from the phone are outside input: they end up in local paths and in phone
// paths built from their folder.
namespace FileName {

// Whether the name can only be one file of its folder: not empty, ".", "..", and without "/",
// NUL or control characters (C0, DEL, C1), which could leave the folder, forge a listing line or
// hide text.
bool isPlain(QStringView name);

// The last non-empty "/"-separated part of a phone path; the path itself when it has none.
QString lastComponent(const QString &path);

// The name without the invisible marks that change the order in which text is shown (bidirectional
// embeddings, overrides, isolates and marks): as it is shown and saved on this computer, so that
// "evil<U+202E>gpj.exe" reads "evilgpj.exe" and not "evilexe.jpg".
QString withoutBidiControls(QString name);

} // namespace FileName
