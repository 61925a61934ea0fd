#pragma once

#include <QString>

/// The trace log of the run. It leaves the device inside crash and bug reports, so no entry may
/// hold a password, a sign-in reply, a token, or a social account's id or e-mail address.
/// Main thread only.
namespace UtilsAPI {

/// The log keeps its newest entries up to this many bytes of UTF-8.
inline constexpr qsizetype TRACE_LIMIT = 256 * 1024;

/// To see the entries on the console, enable the logging category "quillory.trace".
void traceText(const QString& text, bool enableConsoleLog = true);

QString traceTexts();

} // namespace UtilsAPI
