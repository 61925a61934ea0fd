/*
 * Applies the commands about people to the table: who sits where, scores, history and chat, who
 * leaves or joins, and how the game ends. The handlers look a seat up by player ID, and
 * playersInfo is what fills the seats, so the others find their players only after it. They use
 * `view` without testing it for null, so that must be settled before they are called.
 */
#include "controller/CommandHandler.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "model/ModelLocator.h"
#include "table/GameTable.h"
#include "utils/SoundUtils.h"

namespace {

constexpr Milliseconds GAME_OVER_PANEL_DELAY = 1500ms;

QString avatarAddress(const QString& avatar)
{
    // An empty address and a full one pass unchanged. A bare path gets the host in front with no
    // separator added, so the slash must come from the path or the host.
    if (avatar.isEmpty() || avatar.contains("http"))
        return avatar;
    return "http://" + Config::VELKOR_HOST + avatar;
}

int fontSizeFor(qsizetype cards)
{
    return cards == 4 ? 20 : cards == 3 ? 24 : 28;
}

QString farewell(const QString& reason)
{
    if (reason == "old")
        return "starts new game";
    return Texts::Get(reason == "error" || reason == "disconnect" ? "was disconnected" : "left");
}

} // namespace

void CommandHandler::playersInfo(const QJsonObject& command)
{
    const QJsonArray entries = command["playersInfo"].toArray();
    QList<int> ids;
    // The seats are reset with the complete list of IDs, so all of them are gathered before the
    // first seat is filled.
    for (const QJsonValue entry : entries)
        ids.append(Json::toInt(entry["id"]));
    view->seats.reset(ids);

    for (const QJsonValue entry : entries) {
        const int id = Json::toInt(entry["id"]);
        PlayerVO* seat = view->seats.getPlayerByID(id);
        if (!seat)
            return;
        seat->setPlayerID(id);
        seat->setAvatar(avatarAddress(Json::toText(entry["avatar"])));
        seat->setUsername(Json::toText(entry["nickname"]));
        seat->setRank(Json::toInt(entry["rank"]));
        seat->setExternalID(Json::toText(entry["externalID"]));
        view->seats.addCard(*seat, fontSizeFor(entries.size()));
    }

    view->match.setNumPlayers(static_cast<int>(entries.size()));
    // If this device's player is not in the list, selfPlayerInfo keeps what it had.
    if (PlayerVO* self = view->seats.getPlayerByID(Match::selfID())) {
        self->setIsOnline(true);
        ModelLocator::getInstance().selfPlayerInfo.player = self;
    }
}

void CommandHandler::updatePoints(const UpdatePoints& points)
{
    // The two lists run in parallel: IDs 7 and 9 with points 30 and 12 give player 7 a score of 30
    // and player 9 a score of 12. An ID without a seat is passed over.
    for (qsizetype i = 0; i < points.playerIDs.size(); ++i) {
        if (PlayerVO* seat = view->seats.getPlayerByID(Json::toInt(points.playerIDs.at(i))))
            seat->setScore(Json::toInt(points.playerPoints.at(i)));
    }
}

void CommandHandler::updateHistoryRec(const UpdateHistory& move)
{
    const PlayerVO* seat = view->seats.getPlayerByID(move.playerID);
    view->history.add(
        {seat ? seat->username() : "somebody", move.wordString, move.wordPoints, move.totalPoints});
    // A move worth 0 still enters the history above, but plays no animation.
    if (move.wordPoints > 0)
        view->seats.playPointsAnimation(move.playerID, move.wordPoints);
}

void CommandHandler::roomMsg(const QJsonObject& command)
{
    const int sender = Json::toInt(command["sender"]);
    const QString message = Json::toText(command["message"]);
    view->seats.setBaloonTextByPlayerID(sender, message);
    view->chat.append(view->seats.nameOf(sender), message);
}

void CommandHandler::onUserLeft(const QJsonObject& command)
{
    const int id = Json::toInt(command["playerID"]);
    if (PlayerVO* seat = view->seats.getPlayerByID(id)) {
        view->setStatus(seat->username() + ' ' + farewell(Json::toText(command["reason"])));
        seat->setIsOnline(false);
    }
    // The button appears only when somebody else leaves a table of two. At a larger table it stays
    // as it was.
    if (id != Match::selfID() && id > 0 && view->match.numPlayers() == 2)
        view->end.setEndGameButtonVisible(true);
    // Runs whoever left, even if the ID has no seat. onUserJoined cancels it when anyone but this
    // player joins.
    view->end.startCountdown();
}

void CommandHandler::onUserJoined(const QJsonObject& command)
{
    const int id = Json::toInt(command["playerID"]);
    // Before the game has started, a join changes neither the status line nor the online mark, but
    // it can still cancel the countdown.
    if (PlayerVO* seat = view->seats.getPlayerByID(id); seat && view->match.gameStarted()) {
        view->setStatus(seat->username() + ' ' + Texts::Get("joined"));
        seat->setIsOnline(true);
    }
    if (id != Match::selfID())
        view->end.cancelCountdown();
}

void CommandHandler::gameOverRec(const GameOver& result)
{
    view->takeTurnAway();
    view->end.setEndGameButtonVisible(false);
    // Nobody is on turn any more, not even when a surrender ends the game in the middle of a turn.
    view->match.setCurrentPlayerID(0);
    view->seats.setTurn(0, 0);
    const QList<PlayerVO*> seats = view->seats.all();

    // Ranks the first numPlayers seats, but at least two: a count of 3 takes seats 0 to 2, a count
    // of 0 or 1 takes seats 0 and 1.
    QList<PlayerVO*> places = seats.mid(0, std::max(view->match.numPlayers(), 2));
    const int winnerID = result.surrendWinnerID;
    // A surrender ranks by its winner and not by score: the winner comes first even with 10 points
    // against 90. Otherwise the highest score leads, and equal scores keep their seat order.
    if (const PlayerVO* winner = winnerID > 0 ? view->seats.getPlayerByID(winnerID) : nullptr)
        places = winner == seats[0] ? QList{seats[0], seats[1]} : QList{seats[1], seats[0]};
    else
        std::ranges::stable_sort(places, std::greater(), &PlayerVO::score);
    view->end.setWinners(places);

    view->timers.after(GAME_OVER_PANEL_DELAY, [this] {
        view->end.setShowGameOver(true);
        SoundUtils::instance().playSound(SoundUtils::GAME_OVER);
    });
}
