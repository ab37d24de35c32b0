#pragma once

#include <QString>

// Package names reach the phone's shell inside an adb command line, which the phone joins and
// runs as one string: only names of Android's own grammar may go there.
namespace AndroidPackageName {

// Two or more dot-separated parts, each a letter followed by letters, digits or underscores.
bool isValid(const QString &name);

} // namespace AndroidPackageName
