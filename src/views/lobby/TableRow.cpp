/*
 * Derives what the lobby shows about a table from its JSON row, at the time of each call. Seat
 * numbers pass through count(), which keeps them in a fixed range.
 */
#include "views/lobby/TableRow.h"

#include "client/core/model/Texts.h"
#include "model/ModelLocator.h"
#include "utils/Utils.h"

namespace {

/// More than any table has. A peer cannot ask for millions of seat lines.
constexpr int MOST_SEATS = 16;

} // namespace

int TableRow::needed() const
{
    // With 4 places and 3 players this is 1. It can be negative if the row claims more players
    // than places.
    return count("maxPlayers") - count("numPlayers");
}

QString TableRow::title() const
{
    return creator() + ' ' + Texts::Get("game");
}

QVariantList TableRow::seats() const
{
    const QStringList names = participants();
    QVariantList lines;
    for (int seat = 0; seat < count("maxPlayers"); ++seat) {
        // Names fill the seats in order: one name at a table for three gives one taken seat and
        // two lines with the waiting text.
        const QString text = Texts::Get("Player") + ' ' + QString::number(seat + 1) + ':'
                             + names.value(seat, Texts::Get("WAITING"));
        lines.append(QVariantMap{{"text", text}, {"isFree", seat >= names.size()}});
    }
    return lines;
}

bool TableRow::seatsMe() const
{
    return Utils::arrayContains(participants(),
                                ModelLocator::getInstance().selfPlayerInfo.nickname);
}

int TableRow::count(const char* key) const
{
    // Limits the loop in seats() too: 1000 becomes 16, and -3 becomes 0.
    return std::clamp(Json::toInt(row[key]), 0, MOST_SEATS);
}

QStringList TableRow::participants() const
{
    QStringList names;
    for (const auto& name : row["participantUsernames"].toArray())
        names.append(Json::toText(name));
    return names;
}
