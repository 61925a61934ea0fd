#pragma once

#include "table/PlayerView.h"
#include "table/TableGeometry.h"

#include <array>

/// The four seats, and a card for each player who has one.
class Seats : public QObject {
    Q_OBJECT
    Q_PROPERTY(ObjectListModel* playerHolder READ playerHolder CONSTANT)
    /// How the cards stand in their row: each as wide as the first, and one pitch right of the one
    /// before.
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY cardRowChanged)
    Q_PROPERTY(double cardPitch READ cardPitch NOTIFY cardRowChanged)

public:
    explicit Seats(const TableGeometry& geometry);

    ObjectList<PlayerView>* playerHolder() { return &m_cards; }

    /// Taken or not, in their order.
    QList<PlayerVO*> all();

    /// The seat that holds the id, else the first free one, else null.
    PlayerVO* getPlayerByID(int id);
    PlayerView* getPlayerViewByID(int id) const;
    /// The player's card in the row's own coordinates; empty for a player without one.
    QRectF cardPlace(int id) const;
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

Q_SIGNALS:
    void cardRowChanged();

private:
    double cardWidth() const { return m_geometry.playerCard(0, m_cards.count()).width(); }
    double cardPitch() const { return m_geometry.playerCard(1, m_cards.count()).x(); }

    const TableGeometry& m_geometry;
    std::array<PlayerVO, 4> m_players{PlayerVO(1), PlayerVO(2), PlayerVO(3), PlayerVO(4)};
    std::array<FleetingText, 4> m_baloons;
    ObjectList<PlayerView> m_cards;
};
