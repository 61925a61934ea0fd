/*
 * Sends the list of waiting tables to those who watch it. A change marks the list as new for
 * everyone or for a single player and starts one delayed push, which gathers whatever else changes
 * in the meantime. The list is built once and shared by its receivers until onChanged() drops it;
 * sendTo() adds the player's own table where it is missing.
 */
#include "services/game/TableList.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// A "tables" frame with more rows in front, without encoding the others again.
QByteArray withRows(QByteArray frame, const QByteArray& rows)
{
    // Rows A put into a frame with [B] give [A,B], and into one with [] they give [A], without a
    // comma.
    const qsizetype first = frame.indexOf('[') + 1;
    const char* comma = frame[first] == ']' ? "" : ",";
    return frame.insert(first, rows + comma);
}

} // namespace

TableList::TableList(const std::map<int, Table*>& tables, const QHash<AccountId, Table*>& seated)
    : m_tables(tables)
    , m_seated(seated)
{
}

void TableList::sendTo(AccountId player)
{
    const OpenTables& open = openTables();
    const Table* own = m_seated.value(player);
    // A table that is full, or too old for the newest 100, is absent from the shared list, so its
    // own player gets it in front.
    const bool lacksOwn =
        own && own->stage() != Table::Stage::Finished && !open.ids.contains(own->id());
    m_watchers.value(player)->write(lacksOwn ? withRows(open.frame, own->encodedRow())
                                             : open.frame);
}

void TableList::onChanged()
{
    m_open.reset();
    m_isNewForAll = true;
    schedulePush();
}

void TableList::onChangedFor(AccountId player)
{
    m_isNewFor.insert(player);
    schedulePush();
}

const TableList::OpenTables& TableList::openTables()
{
    if (m_open)
        return *m_open;
    // Only the rows that have changed since are encoded again.
    QByteArray rows;
    QSet<int> ids;
    for (auto entry = m_tables.rbegin(); entry != m_tables.rend() && ids.size() < MOST_ROWS;
         ++entry) {
        if (entry->second->stage() == Table::Stage::Waiting) {
            if (!rows.isEmpty())
                rows += ',';
            rows += entry->second->encodedRow();
            ids.insert(entry->first);
        }
    }
    static const QByteArray empty = Frame{"tables", {{"tables", QJsonArray()}}}.encode();
    return m_open.emplace(OpenTables{ids, rows.isEmpty() ? empty : withRows(empty, rows)});
}

void TableList::schedulePush()
{
    if (!m_push.isActive())
        m_push.start(DELAY, [this] { push(); });
}

void TableList::push()
{
    // Both marks are taken before the loop, because onChangedFor() sets new ones within it for
    // congested lines, and these must last until the next push.
    const bool isNewForAll = std::exchange(m_isNewForAll, false);
    const QSet<AccountId> isNewFor = std::exchange(m_isNewFor, {});
    for (const auto& [player, connection] : m_watchers.asKeyValueRange()) {
        if (!isNewForAll && !isNewFor.contains(player))
            continue;
        // A slow line gets the latest list later, rather than every list.
        if (connection->isCongested())
            onChangedFor(player);
        else
            sendTo(player);
    }
}
