/*
 * Shows a seat as a picture and a card. Both go by the player's ID: negative is a robot, 0 a free
 * seat, positive a person. The card's timer runs from its construction and takes seconds off the
 * player's own timeSecs, so a turn begins by setting that value.
 */
#include "table/PlayerView.h"

#include "Config.h"
#include "utils/SoundUtils.h"
#include "utils/Utils.h"

namespace {

constexpr Milliseconds BADGE_TIME = 2s;

} // namespace

const QUrl SeatPicture::ROBOT("qrc:/assets/images/table/robotAvatar.png");
const QUrl SeatPicture::FREE_SEAT("qrc:/assets/images/icons/avatarIcon.png");
const QUrl SeatPicture::PERSON("qrc:/assets/images/defaultAvatarBig.png");

void SeatPicture::setPlayer(PlayerVO* player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player) {
        connect(player, &PlayerVO::playerIDChanged, this, &SeatPicture::changed);
        connect(player, &PlayerVO::avatarChanged, this, &SeatPicture::changed);
    }
    Q_EMIT changed();
}

QString SeatPicture::address() const
{
    return m_player && m_player->playerID() >= 0 ? m_player->avatar() : QString();
}

QUrl SeatPicture::fallback() const
{
    if (!m_player || m_player->playerID() == 0)
        return FREE_SEAT;
    return m_player->playerID() < 0 ? ROBOT : PERSON;
}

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
    // The timer remembers its own badge, so two moves in quick succession each show theirs for the
    // full time.
    m_badgeTimers.after(
        BADGE_TIME, [this, shown = m_badges.append(std::move(badge))] { m_badges.remove(shown); });
}

void PlayerView::tick()
{
    // From 3 the text shows 2, 1 and 0, and the tick after that blanks it.
    if (m_player->timeSecs() <= 0)
        return setTimerText({});

    const int left = m_player->timeSecs() - 1;
    m_player->setTimeSecs(left);
    setTimerText(Utils::timeText(left));
    setTimeIsShort(left <= Config::ELAPSE_SECONDS_TRESHHOLD);
    // Equality makes the sound play once per countdown; one that starts at the threshold or below
    // stays silent.
    if (left == Config::ELAPSE_SECONDS_TRESHHOLD && m_player->playerID() > 0)
        SoundUtils::instance().playSound(SoundUtils::NO_TIME);
}
