#pragma once

#include <QString>

/// What the screens check before they send, and the web API checks again. The two must agree: the
/// web API has no reply code for a bad address.
namespace AccountRules {

// In UTF-16 code units.
inline constexpr int MIN_USERNAME = 4;
inline constexpr int MIN_PASSWORD = 5;
/// At registration. The profile screen sets no limit on a later one.
inline constexpr int MAX_FIRST_PASSWORD = 16;

/// 4 to 16 ASCII letters, digits and underscores.
bool isUsername(const QString& text);

/// One address, with nothing that means more in a mail header or as a program's argument.
bool isEmailAddress(const QString& text);

} // namespace AccountRules
