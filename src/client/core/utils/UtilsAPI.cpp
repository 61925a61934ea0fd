/*
 * Keeps the latest trace entries in memory, each stamped with the time and ended by an HTML line
 * break. Every entry is stored, whether or not it also goes to the console. The log has no lock,
 * so its callers must share a thread.
 */
#include "client/core/utils/UtilsAPI.h"

#include "platform/Clock.h"

#include <QLoggingCategory>

#include <deque>

namespace {

Q_LOGGING_CATEGORY(traceCategory, "quillory.trace", QtInfoMsg)

/// At three bytes a character one entry still fits the log.
constexpr qsizetype MAX_TEXT_LENGTH = UtilsAPI::TRACE_LIMIT / 4;

struct TraceLog {
    std::deque<QByteArray> entries;
    qsizetype bytes = 0;
};

TraceLog& traceLog()
{
    static TraceLog log;
    return log;
}

} // namespace

void UtilsAPI::traceText(const QString& text, bool enableConsoleLog)
{
    const QDateTime now = Clock::current().now();
    // With a fixed offset, "t" prints as "UTC+02:00" and not as a zone's abbreviation.
    const QString entry =
        "[NOW " + now.toOffsetFromUtc(now.offsetFromUtc()).toString("ddd MMM d HH:mm:ss t yyyy")
        + ']' + text.left(MAX_TEXT_LENGTH);
    if (enableConsoleLog)
        qCDebug(traceCategory).noquote() << entry;

    TraceLog& log = traceLog();
    log.bytes += log.entries.emplace_back(entry.toUtf8() + "<br />").size();
    // The oldest entries go first, until the total is back within the limit.
    while (log.bytes > TRACE_LIMIT) {
        log.bytes -= log.entries.front().size();
        log.entries.pop_front();
    }
}

QString UtilsAPI::traceTexts()
{
    QByteArray whole;
    for (const QByteArray& entry : traceLog().entries)
        whole += entry;
    return QString::fromUtf8(whole);
}
