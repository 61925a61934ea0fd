#pragma once

#include "table/PlayerView.h"

#include <array>

/// The four seats, and a card for each player who has one.
class Seats : public QObject {
    Q_OBJECT
    Q_PROPERTY(ObjectListModel* playerHolder READ playerHolder CONSTANT)

public:
    ObjectList<PlayerView>* playerHolder() { return &m_cards; }

    /// Taken or not, in their order.
    QList<PlayerVO*> all();

    /// The seat that holds the id, else the first free one, else null.
    PlayerVO* getPlayerByID(int id);
    PlayerView* getPlayerViewByID(int id) const;
    /// The name on that seat; empty without one.
    QString nameOf(int id);

    /// Takes all cards away, and frees the seats of the players who are not among `staying`.
    void reset(const QList<int>& staying);
    void addCard(PlayerVO& player, int fontSize);

    /// Marks the player on turn, whose card alone counts `timeSecs` down. 0 is nobody.
    void setTurn(int playerID, int timeSecs);

    void playPointsAnimation(int playerID, int points) const;
    void setBaloonTextByPlayerID(int id, const QString& value);

    /// Ends the cards' countdowns.
    void stop() const;

private:
    std::array<PlayerVO, 4> m_players{PlayerVO(1), PlayerVO(2), PlayerVO(3), PlayerVO(4)};
    std::array<FleetingText, 4> m_baloons;
    ObjectList<PlayerView> m_cards;
};
