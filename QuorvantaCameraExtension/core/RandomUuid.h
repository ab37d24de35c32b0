#pragma once

#include <string>

// A new random (version 4) UUID in upper-case text form.
std::string makeRandomUuid();
