#pragma once

#include <QString>

inline constexpr QLatin1StringView GUEST_PREFIX{"Guest"};

inline constexpr qsizetype SHORTEST_PASSWORD = 5;
/// At registration. The profile screen sets no limit on a later one.
inline constexpr qsizetype LONGEST_FIRST_PASSWORD = 16;
/// It still has to fit into a sign-in's address.
inline constexpr qsizetype LONGEST_PASSWORD = 1000;

/// Whether a player may choose it: 4 to 16 letters, digits and underscores, and not a guest's.
bool isValidNickname(const QString& nickname);

/// Whether it is one address, with nothing that means more in a mail header or as an argument.
bool isValidEmail(const QString& email);
