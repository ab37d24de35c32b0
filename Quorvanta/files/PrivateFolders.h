#pragma once

#include <QString>

#include <chrono>
#include <tl/expected.hpp>

// Folders of this user alone (0700) in the user's cache folder, for files on their way out of
// the window. They are swept when they have outlived their use.
namespace PrivateFolders {

inline constexpr std::chrono::hours dragFolderLifetime{1};

// "<cache>/drag", made private when missing.
tl::expected<QString, QString> dragRoot();

// A new empty "quorvanta-drag-<UUID>" folder under dragRoot(); drag folders older than their
// lifetime go first (a drop target has long copied their file by then).
tl::expected<QString, QString> makeDragFolder();

// Removes the drag folders that outlived their lifetime, when there are any.
void sweepDragFolders();

// Removes the folders under root last changed longer ago than age.
void removeOlderThan(const QString &root, std::chrono::seconds age);

} // namespace PrivateFolders
