/*
 * Draws random tokens, passwords and numbers from libsodium and turns tokens and passwords into
 * hashes. A token's hash is the same at every call, so it can be looked up in the database. A
 * password's hash has a random salt and differs at every call, so it can only be checked with
 * `matches`.
 */
#include "services/store/Secrets.h"

#include "services/ServiceError.h"

#include <sodium.h>

namespace {

// Above OWASP's minimum for Argon2id, yet small enough to run beside a thousand tables.
constexpr unsigned PASSES = 3;
// In bytes, and needed by each hash under way: ten at once take 320 MiB.
constexpr std::size_t MEMORY = 32 * 1024 * 1024;

void needSodium()
{
    // A static local is initialised once, even if several threads arrive together.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw ServiceError("libsodium cannot be initialised");
}

} // namespace

QString Secrets::newToken()
{
    needSodium();
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return QString::fromLatin1(bytes.toHex());
}

// A fast hash is enough here, since 256 random bits cannot be found by trying.
QByteArray Secrets::hashOfToken(const QString& token)
{
    needSodium();
    const QByteArray text = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<uchar*>(hash.data()), hash.size(),
                       reinterpret_cast<const uchar*>(text.data()), text.size(), nullptr, 0);
    return hash;
}

QString Secrets::newPassword()
{
    constexpr QLatin1StringView alphabet("abcdefghijkmnpqrstuvwxyz23456789");
    QString password;
    // The alphabet has 32 characters, worth 5 bits each, so 16 of them make 80 bits.
    while (password.size() < 16)
        password += alphabet[below(alphabet.size())];
    return password;
}

QString Secrets::hashOfPassword(const QString& password)
{
    needSodium();
    const QByteArray text = password.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, text.data(), text.size(), PASSES, MEMORY) != 0)
        throw ServiceError("There is not enough memory to hash a password");
    // The text includes the salt and the costs, so older hashes still match after `PASSES` or
    // `MEMORY` has changed.
    return QString::fromLatin1(hash, qstrlen(hash));
}

bool Secrets::matches(const QString& password, const QString& hash)
{
    needSodium();
    const QByteArray text = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(qPrintable(hash), text.data(), text.size()) == 0;
}

quint32 Secrets::below(quint32 bound)
{
    needSodium();
    // Every value is equally likely, which a plain remainder would not ensure.
    return randombytes_uniform(bound);
}
