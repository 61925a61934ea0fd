#pragma once

#include <QList>

namespace Elo {

inline constexpr int FIRST = 1000;

struct Contender {
    int elo = 0;
    /// The lower the better. Equal places are a draw.
    int place = 0;
};

/// Everyone's points after a game, which counts as a duel between each two of its players.
QList<int> after(const QList<Contender>& contenders);

/// From 1 to 6 stars.
int rankOf(int elo);

} // namespace Elo
