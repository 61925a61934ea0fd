#include "services/store/Elo.h"

#include <cmath>

QList<int> Elo::after(const QList<Contender>& contenders)
{
    // One game moves a player by at most this much, however many sit at the table.
    constexpr double STAKE = 32;
    const auto duels = std::max<qsizetype>(contenders.size() - 1, 1);

    QList<int> points;
    for (const Contender& own : contenders) {
        double surprise = 0; // Meeting oneself is an expected draw, and adds nothing.
        for (const Contender& other : contenders) {
            const double expected = 1 / (1 + std::pow(10, (other.elo - own.elo) / 400.0));
            const double achieved = own.place == other.place ? 0.5 : own.place < other.place;
            surprise += achieved - expected;
        }
        points.append(std::max<int>(0, own.elo + std::lround(STAKE * surprise / duels)));
    }
    return points;
}

int Elo::rankOf(int elo)
{
    constexpr int NEXT_STAR_AT[] = {1050, 1150, 1300, 1500, 1750};
    return 1 + std::ranges::count_if(NEXT_STAR_AT, [elo](int least) { return elo >= least; });
}
