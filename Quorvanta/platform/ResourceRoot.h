#pragma once

#include <QString>

// Where the application's carried files live: <prefix>/share/quorvanta/ beside the
// installed binary (the build tree has the same layout). QUORVANTA_RESOURCES overrides it.
namespace ResourceRoot {
// Empty when no resource folder can be found.
QString path();
} // namespace ResourceRoot
