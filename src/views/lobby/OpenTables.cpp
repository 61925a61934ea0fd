/*
 * Turns each list from the server into the smallest set of row changes, so that the view can keep
 * its delegates. worthShowing() filters and sorts the list, and refresh() then drops vanished
 * rows, puts each wanted row in its place and trims what is left over.
 */
#include "views/lobby/OpenTables.h"

#include <QJsonArray>
#include <QSet>

namespace {

/// Compares as texts when `sample` is one, else as numbers.
int compareLike(const QJsonValue& sample, const QJsonValue& a, const QJsonValue& b)
{
    if (sample.isString())
        return Json::toText(a).compare(Json::toText(b));
    const double difference = Json::toNumber(a) - Json::toNumber(b);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

QList<TableRow> worthShowing(const QJsonArray& received)
{
    QList<TableRow> tables;
    for (const auto& each : received) {
        TableRow table{each.toObject()};
        // Stored in the row so that the sort below can treat it as a key like those the server
        // sends.
        table.row.insert("needed", table.needed());
        if (table.needed() > 0 || table.seatsMe())
            tables.append(table);
    }

    // The first row decides whether a key compares as text or number. value(0) gives an empty row
    // for an empty list, where indexing would be out of range.
    const QJsonObject first = tables.value(0).row;
    const std::pair<QString, int> keys[] = {{"vip", -1}, {"needed", 1}, {"dateCreated", -1}};
    std::ranges::stable_sort(tables, [&](const TableRow& a, const TableRow& b) {
        for (const auto& [key, direction] : keys) {
            // A negative product puts a first. With needed 1 against 3 the order is -1, times 1 is
            // -1, so the fuller table leads; with dates 200 against 100 it is 1 times -1, so the
            // newer leads. Full ties keep the server's order.
            if (const int order = compareLike(first[key], a.row[key], b.row[key]))
                return order * direction < 0;
        }
        return false;
    });
    return tables;
}

} // namespace

void OpenTables::refresh(const QJsonArray& received)
{
    const QList<TableRow> wanted = worthShowing(received);
    QSet<int> ids;
    for (const TableRow& table : wanted)
        ids.insert(table.id());

    // Goes backwards because a removal shifts only the rows behind it, which have been checked
    // already.
    for (int place = rowCount({}) - 1; place >= 0; --place) {
        if (!ids.contains(m_tables[place].id()))
            drop(place);
    }
    for (int place = 0; place < wanted.size(); ++place)
        put(place, wanted[place]);
    // For example, rows 5 and 5 both survive the first pass when the new list has a single 5; the
    // second is removed here.
    while (m_tables.size() > wanted.size()) // The last list held an id twice.
        drop(rowCount({}) - 1);
}

int OpenTables::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tables.size());
}

QVariant OpenTables::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue(m_tables.value(index.row()));
}

QHash<int, QByteArray> OpenTables::roleNames() const
{
    return {{Qt::UserRole, "table"}};
}

void OpenTables::put(int place, const TableRow& table)
{
    // Rows before this place are settled already, so the search starts here and a match can only
    // lie at or behind it.
    const auto same =
        std::ranges::find(m_tables.cbegin() + place, m_tables.cend(), table.id(), &TableRow::id);
    if (same == m_tables.cend()) {
        beginInsertRows({}, place, place);
        m_tables.insert(place, table);
        return endInsertRows();
    }

    if (const int from = static_cast<int>(same - m_tables.cbegin()); from != place) {
        // Rows only ever move up, so the target is simply the place: with A, B, C, moving C to 0
        // gives C, A, B. A move down would need a target one higher in this call.
        beginMoveRows({}, from, from, {}, place);
        m_tables.move(from, place);
        endMoveRows();
    }
    // The old row is compared with the new one, and an unchanged table causes no repaint.
    if (std::exchange(m_tables[place], table) != table)
        Q_EMIT dataChanged(index(place), index(place));
}

void OpenTables::drop(int place)
{
    beginRemoveRows({}, place, place);
    m_tables.removeAt(place);
    endRemoveRows();
}
