/*
 * Checks nicknames and email addresses against patterns that have to match the whole text.
 */
#include "services/web/Validation.h"

#include <QRegularExpression>

bool isValidNickname(const QString& nickname)
{
    // Unlike $, \z also refuses a line break at the end.
    static const QRegularExpression form(R"(\A[a-zA-Z0-9_]{4,16}\z)");
    return form.match(nickname).hasMatch()
           && !nickname.startsWith(GUEST_PREFIX, Qt::CaseInsensitive);
}

bool isValidEmail(const QString& email)
{
    static const QRegularExpression form(
        R"(\A(?![-/])[\p{L}\p{N}.#$%&'*+/=?^_{}~-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)+\z)");
    return email.size() <= 254 && form.match(email).hasMatch();
}
