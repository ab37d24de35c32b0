#pragma once

#include <QString>

#include <functional>

// File names for saved photos. Phone names are outside input: a name that could leave its folder
// or confuse a listing never reaches a path.
namespace SaveName {

// The name to save under: the name itself, or base + "_edit.png" for an edited picture (base is the
// name without its last "." and what follows, "photo" when that leaves nothing). A name that is
// empty, "." or "..", or holds "/", NUL or a control character becomes "photo".
QString forSave(const QString &fileName, bool edited);

// The name when taken(name) is false; else base + " (n)" + "." + extension for n = 2, 3, ...
QString unique(const QString &name, const std::function<bool(const QString &)> &taken);

} // namespace SaveName
