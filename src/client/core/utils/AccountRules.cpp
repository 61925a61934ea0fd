/*
 * Tests names and addresses against patterns that must cover the whole text; \z, unlike $, does
 * not let a trailing line feed through.
 */
#include "client/core/utils/AccountRules.h"

#include <QRegularExpression>

bool AccountRules::isUsername(const QString& text)
{
    static const QRegularExpression form(R"(\A[a-zA-Z0-9_]{4,16}\z)");
    return form.match(text).hasMatch();
}

bool AccountRules::isEmailAddress(const QString& text)
{
    static const QRegularExpression form(
        R"(\A(?![-/])[\p{L}\p{N}.#$%&'*+/=?^_{}~-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)+\z)");
    return text.size() <= 254 && form.match(text).hasMatch();
}
