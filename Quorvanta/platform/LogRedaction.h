#pragma once

#include <QString>

// Keeps secrets out of log lines and of what is built from them: the bridge's connection code,
// adb pairing codes and secret values carried in URLs. Thread-safe.
namespace LogRedaction {

inline constexpr auto mask = "<redacted>";

// Every occurrence of a registered secret, the value of a secret-looking URL query item
// (token, code, secret, password, key) and the code of an "adb pair" command line is masked.
QString redacted(const QString &text);
// A value that must never appear in a log; empty and very short values are ignored. The newest
// secrets are kept, a bounded number of them.
void addSecret(const QString &secret);
void forgetSecrets();

} // namespace LogRedaction
