#include "table/PlayerView.h"

#include "Config.h"
#include "utils/SoundUtils.h"
#include "utils/Utils.h"

namespace {

constexpr Milliseconds BADGE_TIME = 2s;

} // namespace

PlayerView::PlayerView(PlayerVO& player, FleetingText& baloon, int fontSize)
    : m_player(&player)
    , m_baloon(&baloon)
    , m_fontSize(fontSize)
{
    m_plrInterval.repeat(1s, [this] { tick(); });
}

void PlayerView::showPoints(int points)
{
    auto badge = std::make_unique<PointsBadge>();
    badge->setPoints(points);
    m_badgeTimers.after(
        BADGE_TIME, [this, shown = m_badges.append(std::move(badge))] { m_badges.remove(shown); });
}

void PlayerView::tick()
{
    if (m_player->timeSecs() <= 0)
        return setTimerText({});

    const int left = m_player->timeSecs() - 1;
    m_player->setTimeSecs(left);
    setTimerText(Utils::timeText(left));
    setTimeIsShort(left <= Config::ELAPSE_SECONDS_TRESHHOLD);
    if (left == Config::ELAPSE_SECONDS_TRESHHOLD && m_player->playerID() > 0)
        SoundUtils::instance().playSound(SoundUtils::NO_TIME);
}
