/*
 * Checks one Ed25519 signature with OpenSSL functions looked up at run time. verify() takes the
 * function table from crypto(), rejects wrong sizes, then builds a key and a context for a single
 * verify call. A failure at any of these steps ends in false.
 */
#include "settings/Ed25519.h"

#include "platform/LateLibrary.h"

#include <openssl/evp.h>

#include <memory>

namespace Ed25519 {

namespace {

// OpenSSL's crypto library is opened at the first check, made when an update is looked for.
struct Crypto
{
    LateLibrary library{QStringLiteral("crypto"), 3};
    QUORVANTA_LATE_FUNCTION(EVP_PKEY_new_raw_public_key);
    QUORVANTA_LATE_FUNCTION(EVP_PKEY_free);
    QUORVANTA_LATE_FUNCTION(EVP_MD_CTX_new);
    QUORVANTA_LATE_FUNCTION(EVP_MD_CTX_free);
    QUORVANTA_LATE_FUNCTION(EVP_DigestVerifyInit);
    QUORVANTA_LATE_FUNCTION(EVP_DigestVerify);
};

// Null when OpenSSL cannot be used; no signature then verifies.
const Crypto *crypto()
{
    return lateFunctions<Crypto>();
}

} // namespace

bool verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    const Crypto *openssl = crypto();
    // Sizes are checked before OpenSSL gets the raw pointers: it reads publicKeySize bytes from
    // the key whatever the array holds.
    if (!openssl || publicKey.size() != publicKeySize || signature.size() != signatureSize)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        openssl->EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                             reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                             publicKeySize),
        openssl->EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(openssl->EVP_MD_CTX_new(),
                                                                         openssl->EVP_MD_CTX_free);
    // The digest type stays null because Ed25519 does its own hashing.
    if (!key || !context || openssl->EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL may return a negative value for errors other than a mismatch, which would count as
    // true without the comparison to 1.
    return openssl->EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                     size_t(signature.size()),
                                     reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
           == 1;
}

} // namespace Ed25519
