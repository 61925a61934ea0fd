#pragma once

#include <QString>

/// Hands a plain-text mail to a program that works like sendmail, and waits for it. `recipient`
/// must be a valid address and `subject` one line of ASCII. Throws a `ServiceError` on failure.
void sendMail(const QString& program, const QString& recipient, const QString& subject,
              const QString& text);
