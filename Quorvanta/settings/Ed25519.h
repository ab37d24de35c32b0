#pragma once

#include <QByteArray>

// Ed25519 signature checks through OpenSSL.
namespace Ed25519 {
inline constexpr int publicKeySize = 32;
inline constexpr int signatureSize = 64;
// False for a key or signature of the wrong size as well as for a signature that does not match.
bool verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);
} // namespace Ed25519
