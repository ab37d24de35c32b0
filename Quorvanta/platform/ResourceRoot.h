#pragma once

#include <QString>

// Where the application's carried files live: <prefix>/share/quorvanta/ beside the
// installed binary (the build tree has the same layout). QUORVANTA_RESOURCES overrides it.
namespace ResourceRoot {
// Empty when no resource folder can be found.
QString path();
// True when QUORVANTA_RESOURCES names the folder (tests point it at a simulated phone).
bool isOverridden();
} // namespace ResourceRoot
