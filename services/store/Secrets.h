#pragma once

#include <QString>

/// Unguessable values and the one-way forms in which they are stored. Safe on any thread.
namespace Secrets {

/// 256 random bits as hexadecimal digits.
QString newToken();
QByteArray hashOfToken(const QString& token);

/// Letters and digits that are hard to mistake for each other.
QString newPassword();

// Argon2id. Both are slow on purpose: never call them on the game's or the database's thread.
QString hashOfPassword(const QString& password);
bool matches(const QString& password, const QString& hash);

/// From 0 to `bound` - 1.
quint32 below(quint32 bound);

} // namespace Secrets
