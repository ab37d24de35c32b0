#pragma once

#include <QString>

#include <tl/expected.hpp>

// Folders of this user alone (0700), for files that must not be read by others on the machine.
namespace PrivateFolder {

// Makes the folder (its parents as needed) with mode 0700. An existing folder is taken only
// when it is a real folder of this user that nobody else may enter; with mustBeNew it is refused.
tl::expected<void, QString> make(const QString &path, bool mustBeNew = false);

} // namespace PrivateFolder
