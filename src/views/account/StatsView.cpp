/*
 * Fetches one player's statistics from the web API and turns them into the texts and rows that the
 * screen shows. onShow takes the nickname and sends the request, and onStatsResult picks this
 * game's entry, sets the state and hands the history to the model. The model's change signal then
 * runs showHistory, so the rows are built from the model and the nickname, which must be set by
 * then.
 */
#include "views/account/StatsView.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "views/account/AccountUtils.h"

namespace {

QString durationText(const QJsonValue& minutes)
{
    const QString text = Json::toText(minutes);
    bool isNumber = false;
    const bool isZero = text.trimmed().isEmpty() || (text.toDouble(&isNumber) == 0 && isNumber);
    return isZero ? "< 1min." : text + "min.";
}

QVariantMap historyRow(const QJsonObject& game, const QString& nickname)
{
    QStringList others = Json::toText(game["participants"]).split(',');
    // Whole names are compared, so for "ann" the list "anna,ann,ben" leaves anna and ben.
    others.removeAll(nickname);
    return {
        {"date", Json::toText(game["date_start"])},
        {"others", others},
        {"duration", durationText(game["duration"])},
        {"won", Json::toText(game["winners"]).split(',').contains(nickname)},
        {"broken", Json::toFlag(game["is_broken_game"])},
    };
}

} // namespace

void StatsView::onName(const QString& name)
{
    if (hasStats(name))
        model().changeView(Screen::StatsView, {{"nickname", name}});
}

bool StatsView::onBackPressed()
{
    // The first press only closes an open callout, and the next one leaves the screen.
    if (calloutTarget() != Nothing)
        setCalloutTarget(Nothing);
    else
        onBack();
    return true;
}

void StatsView::onShow(const QJsonObject& data)
{
    setHeading(Texts::Get("STATS"));
    const QString name = Json::toText(data["nickname"]);
    if (name.isNull())
        throw std::invalid_argument("nickname not passed to StatsView");
    setNickname(name);

    Web::current().send(
        {.url = Config::STATS_URL.url() + Web::encode(name)}, visit(),
        [this](const WebReply& reply) { onStatsResult(reply); },
        [this](const WebFailure&) { setState(Failed); });
    // Emptied before the signal is connected, so the previous player's games are gone and the
    // clearing itself builds no rows.
    model().setHistoryGames({});
    connect(&model(), &ModelLocator::historyGamesChanged, visit(), [this] { showHistory(); });
}

void StatsView::onStatsResult(const WebReply& reply)
{
    setState(Failed); // Unless the reply can be read.
    const QJsonObject record = AccountUtils::parseReply(reply, "statistics");
    if (!record["stats"].isArray())
        throw std::runtime_error("The statistics reply has no list of stats");

    // Should several entries carry this game's id, the last one wins. With none, the state becomes
    // NoStats, but the history is still handed over.
    std::optional<QJsonObject> chosen;
    for (const auto& entry : record["stats"].toArray()) {
        if (entry.toObject().value("game_id").toString() == Config::GAME_ID)
            chosen = entry.toObject();
    }
    if (chosen)
        showEntry(*chosen);
    setState(chosen ? Shown : NoStats);
    model().setHistoryGames(record["history"].toArray());
}

void StatsView::showEntry(const QJsonObject& entry)
{
    const QJsonValue games = entry["num_games"];
    const QJsonValue wins = entry["num_games_won"];
    setHeading(Texts::Get("STATS") + " - " + Json::toText(games) + ' ' + Texts::Get("games"));
    setWinsText(Texts::Get("Wins") + ": " + Json::toText(wins));
    // Losses are derived: 10 games with 4 wins give 6. The subtraction runs in 64 bits, so extreme
    // values cannot overflow an int.
    setLosesText(Texts::Get("Loses") + ": "
                 + QString::number(qint64{Json::toInt(games)} - Json::toInt(wins)));
    setIcon(Json::toText(entry["icon"]));
    setEloText("ELO: " + Json::toText(entry["elo_points"]));
    setRank(Json::toInt(entry["rank"]));
}

void StatsView::showHistory()
{
    QVariantList rows;
    for (const auto& game : model().historyGames())
        rows.append(historyRow(game.toObject(), nickname()));
    setHistory(rows);
}
