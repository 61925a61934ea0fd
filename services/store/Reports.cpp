#include "services/store/Reports.h"

#include "services/store/Schema.h"

namespace {

/// A message begins with what went wrong and ends with the latest traces, so its middle goes.
QString shortened(const QString& message)
{
    if (message.size() <= Reports::LONGEST_MESSAGE)
        return message;
    const QString start = message.first(Reports::LONGEST_MESSAGE / 4) + "\n[...]\n";
    return start + message.last(Reports::LONGEST_MESSAGE - start.size());
}

} // namespace

void Reports::add(const Report& report)
{
    const qint64 id = m_sql.insert(
        "INSERT INTO reports (received, username, email, subject, version, os, message) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {storedNow(), report.username.left(LONGEST_FIELD), report.email.left(LONGEST_FIELD),
         report.subject.left(LONGEST_FIELD), report.version.left(LONGEST_FIELD),
         report.os.left(LONGEST_FIELD), shortened(report.message)});
    m_sql.change("DELETE FROM reports WHERE id <= ?", {id - MOST});
}
