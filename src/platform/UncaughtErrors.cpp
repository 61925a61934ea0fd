/*
 * Passes an error that nothing caught to the installed handler, or logs it when there is none or
 * the handler throws.
 */
#include "platform/UncaughtErrors.h"

#include <exception>

void UncaughtErrors::report(const UncaughtError& error) noexcept
{
    try {
        if (isInstalled()) {
            current().m_handler(error);
            return;
        }
    } catch (...) {
        // A handler that fails is no better than none.
    }
    qCritical("Uncaught error in %s: %s", qPrintable(error.origin), qPrintable(error.message));
}

void UncaughtErrors::reportCurrent(const char* origin) noexcept
{
    try {
        // Rethrows the exception being handled, only to learn its type.
        throw;
    } catch (const std::exception& error) {
        report({QString::fromUtf8(error.what()), origin});
    } catch (...) {
        report({"Unknown exception", origin});
    }
}
