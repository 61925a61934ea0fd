/*
 * Prepares a game on the device, either solo or passed between players. onShow() restores names,
 * options and level from the settings; onStart() stores them again, hands the names to the local
 * server and opens the game. A saved game is opened through the same openGame(), with its state in
 * place of the options.
 */
#include "views/menu/LocalSetupViews.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "controller/server/SinglePlayerServer.h"
#include "platform/Settings.h"
#include "utils/SoundUtils.h"
#include "views/SavedGames.h"

namespace {

// The position is the level that is stored and sent, so reordering these would change the meaning
// of saved settings.
constexpr std::array ROBOT_LEVELS{"easy", "medium", "hard"};

} // namespace

LocalSetupView::LocalSetupView(bool isPassToPlayer)
    : m_isPassToPlayer(isPassToPlayer)
{
    // The number of names depends on the chosen number of players, so its signal is passed on.
    connect(&m_options, &GameOptionsForm::playersIndexChanged, this,
            &LocalSetupView::nameCountChanged);
}

QString LocalSetupView::robotLevelText() const
{
    return Texts::Get(ROBOT_LEVELS.at(robotLevel()));
}

QString LocalSetupView::title() const
{
    return Texts::Get(m_isPassToPlayer ? "PASS TO PLAY" : "SOLO GAME");
}

void LocalSetupView::setName(int seat, const QString& name)
{
    // Edits a copy and sets the whole list, so that the change goes through the property's setter.
    // The seat must already exist in the list.
    QStringList edited = names();
    edited.replace(seat, name);
    setNames(edited);
}

void LocalSetupView::onStart()
{
    setCanStart(false);

    m_options.remember();
    // All names are stored, even those of seats not used this time, while the server below gets
    // only the first nameCount().
    for (int seat = 0; seat < names().size(); ++seat)
        Settings::current().setValue(nameKey(seat), names().at(seat));
    for (int seat = 0; seat < nameCount(); ++seat)
        SinglePlayerServer::playerNames()[seat] = names().at(seat);

    QJsonObject params = m_options.toJson();
    params.insert("numPlayers", m_options.numPlayers());
    if (!m_isPassToPlayer) {
        Settings::current().setValue("robotLevel", robotLevel());
        params.insert("robotLevel", robotLevel());
    }
    openGame(params);
}

void LocalSetupView::onResume()
{
    // Loaded afresh at the press; if there is no game to load, nothing happens.
    if (const auto game = SavedGames::load(m_isPassToPlayer))
        openGame({{"restoreGame", *game}});
}

bool LocalSetupView::onBackPressed()
{
    onBack();
    return true;
}

void LocalSetupView::onShow(const QJsonObject&)
{
    QStringList restored;
    for (int seat = 0; seat < (m_isPassToPlayer ? ModelLocator::maxPlayers : 1); ++seat) {
        const QString stored = Settings::current().value(nameKey(seat)).toString();
        // Seat 1 is offered as "Player 2" when passing the device, and a solo player as plain
        // "Player".
        const QString number = m_isPassToPlayer ? ' ' + QString::number(seat + 1) : QString();
        restored.append(stored.isEmpty() ? Texts::Get("Player") + number : stored);
    }
    setNames(restored);

    m_options.restore();
    // Keeps the index valid for at() in robotLevelText(): a stored 7 becomes 2.
    setRobotLevel(std::clamp<int>(Json::toInt(Settings::current().value("robotLevel")), 0,
                                  ROBOT_LEVELS.size() - 1));
    setCanResume(SavedGames::load(m_isPassToPlayer).has_value());
}

QString LocalSetupView::nameKey(int seat) const
{
    // Seats count from 0 but keys from 1, so seat 0 is stored under "ptpPlayerName1". The solo
    // name has its own key, and neither mode overwrites the other.
    return m_isPassToPlayer ? "ptpPlayerName" + QString::number(seat + 1) : "soloPlayerName";
}

// Takes the parameters by value, since it adds the two mode flags that new and resumed games both
// need.
void LocalSetupView::openGame(QJsonObject params) const
{
    params.insert("isSinglePlayer", true);
    params.insert("isPassToPlayer", m_isPassToPlayer);
    model().changeView(Screen::TavlenGameView, params);
    SoundUtils::instance().playSound(SoundUtils::OPEN_GAME);
}
