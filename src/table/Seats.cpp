/*
 * Holds four fixed seats with a balloon text each, and a changing row of cards that point to them.
 * A seat is free while its player ID is 0. reset() clears the row and addCard() fills it again;
 * setTurn() just writes to the seats, and the cards' own timers do the counting.
 */
#include "table/Seats.h"

namespace {

constexpr Milliseconds BALOON_TIME = 5s;

} // namespace

Seats::Seats(const TableGeometry& geometry)
    : m_geometry(geometry)
{
    connect(&geometry, &TableGeometry::playerHolderChanged, this, &Seats::cardRowChanged);
    connect(&geometry, &TableGeometry::cardSpacingChanged, this, &Seats::cardRowChanged);
    connect(&m_cards, &ObjectListModel::countChanged, this, &Seats::cardRowChanged);
}

QList<PlayerVO*> Seats::all()
{
    QList<PlayerVO*> seats;
    for (PlayerVO& seat : m_players)
        seats.append(&seat);
    return seats;
}

PlayerVO* Seats::getPlayerByID(int id)
{
    // With IDs 7, 0, 0, 0 a search for 9 gives the second seat, so a result does not prove that
    // the player sits there.
    for (const int wanted : {id, 0}) {
        const auto seat = std::ranges::find(m_players, wanted, &PlayerVO::playerID);
        if (seat != m_players.end())
            return &*seat;
    }
    return nullptr;
}

PlayerView* Seats::getPlayerViewByID(int id) const
{
    return m_cards.find([&](const PlayerView* card) { return card->player()->playerID() == id; });
}

QRectF Seats::cardPlace(int id) const
{
    const qsizetype place = m_cards.items().indexOf(getPlayerViewByID(id));
    return place < 0 ? QRectF() : m_geometry.playerCard(static_cast<int>(place), m_cards.count());
}

QString Seats::nameOf(int id)
{
    const PlayerVO* seat = getPlayerByID(id);
    return seat ? seat->username() : QString();
}

void Seats::reset(const QList<int>& staying)
{
    stop();
    m_cards.clear();
    for (PlayerVO& seat : m_players) {
        // A player who stays keeps score, highlight and remaining time until setTurn() overwrites
        // the last two.
        if (staying.contains(seat.playerID()))
            continue;
        seat.setPlayerID(0);
        seat.setUsername({});
        seat.setScore(0);
        seat.setTimeSecs(0);
        seat.setIsOnline(false);
        seat.setHighlighted(false);
    }
}

void Seats::addCard(PlayerVO& player, int fontSize)
{
    // order() counts from 1, so the seat of order 3 has balloon 2. The balloon belongs to the seat
    // and outlasts the card.
    m_cards.append(
        std::make_unique<PlayerView>(player, m_baloons.at(player.order() - 1), fontSize));
}

void Seats::setTurn(int playerID, int timeSecs)
{
    for (PlayerVO& seat : m_players) {
        seat.setHighlighted(playerID != 0 && seat.playerID() == playerID);
        // Every running card ticks, so time left over from the last turn must go, or two cards
        // would count.
        seat.setTimeSecs(0);
    }
    if (PlayerVO* seat = playerID != 0 ? getPlayerByID(playerID) : nullptr)
        seat->setTimeSecs(timeSecs);
}

void Seats::playPointsAnimation(int playerID, int points) const
{
    if (PlayerView* card = getPlayerViewByID(playerID))
        card->showPoints(points);
}

void Seats::setBaloonTextByPlayerID(int id, const QString& value)
{
    if (const PlayerVO* seat = getPlayerByID(id))
        m_baloons.at(seat->order() - 1).show(value, BALOON_TIME);
}

void Seats::stop() const
{
    // This is final for these cards: their timer is started only in the constructor, so counting
    // again takes new cards.
    for (PlayerView* card : m_cards.items())
        card->stop();
}
