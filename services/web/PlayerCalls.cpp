/*
 * Answers the calls about existing players by turning form fields or the path's tail into a
 * transaction on the store. Charging and uploading a picture first require the session of the
 * account they change, while pictures, statistics and reports are open to anyone. A refusal thrown
 * anywhere, even inside a transaction, leaves the call and becomes the error status.
 */
#include "services/web/PlayerCalls.h"

#include "Config.h"
#include "services/store/Accounts.h"
#include "services/store/Elo.h"
#include "services/store/Reports.h"
#include "services/web/Pages.h"
#include "services/web/Thumbnail.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// The duration is in whole minutes, rounded down: 119 seconds give 1.
QJsonObject rowOf(const PastGame& game)
{
    return {
        {"date_start", game.started.toString("yyyy-MM-dd HH:mm 'UTC'")},
        {"duration", qint64{game.duration / 1min}},
        {"participants", game.participants.join(',')},
        {"winners", game.winners.join(',')},
        {"is_broken_game", game.isBrokenOff},
    };
}

} // namespace

PlayerCalls::PlayerCalls(Store& store, Gatekeeper& gatekeeper)
    : m_database(store.database())
    , m_charges(store.charges())
    , m_gatekeeper(gatekeeper)
{
}

// A refusal has to be an error status: the client takes any reply for the new balance.
HttpResponse PlayerCalls::charge(const HttpRequest& request)
{
    const AccountId id = m_gatekeeper.requireSession(request, request.field("userID"));
    const int price = request.field("charge").toInt();
    // toInt() yields 0 for text that is no number or does not fit, so this refuses those along
    // with zero and negative prices.
    if (price <= 0)
        throw Refusal(HttpStatus::BadRequest);
    const auto balance =
        m_database.transact([&](Sql& sql) { return Accounts(sql).charge(id, price); });
    if (!balance)
        throw Refusal(HttpStatus::PaymentRequired);
    // Comes after the transaction, so only a charge that went through is announced.
    m_charges.announce(id, price);
    return HttpResponse::number(*balance);
}

HttpResponse PlayerCalls::uploadAvatar(const HttpRequest& request)
{
    const AccountId id = m_gatekeeper.requireSession(request, request.tail);
    // Counted before the picture is decoded and kept even if that fails, since a broken file costs
    // work too.
    m_uploadsByAccount.take(QString::number(id)).keep();
    const auto jpeg = thumbnailOf(request.file);
    if (!jpeg)
        throw Refusal(HttpStatus::UnsupportedMediaType);
    // The thumbnail is finished by now, so the transaction does not last through the decoding.
    m_database.transact([&](Sql& sql) { Accounts(sql).setAvatar(id, *jpeg); });
    return {};
}

HttpResponse PlayerCalls::avatar(const HttpRequest& request)
{
    static const QRegularExpression fileName(R"(\Auser_([0-9]+)_thumb\.jpg\z)");
    // "user_42_thumb.jpg" gives 42. A tail of another form, or a number too large for an int,
    // gives 0, which is then looked up like any other id.
    const AccountId id = fileName.match(request.tail).captured(1).toInt();
    const QByteArray jpeg = m_database.transact([id](Sql& sql) {
        // Tells an unknown account, which is not found, from one without a picture, which gets the
        // default below.
        if (!Accounts(sql).withId(id))
            throw Refusal(HttpStatus::NotFound);
        return Accounts(sql).avatar(id);
    });
    return {.type = "image/jpeg", .body = jpeg.isEmpty() ? Pages::defaultAvatar() : jpeg};
}

HttpResponse PlayerCalls::statistics(const HttpRequest& request)
{
    // Set inside the transaction that also reads the results, so the rating and the games belong
    // to the same state.
    int elo = 0;
    const Statistics found = m_database.transact([&](Sql& sql) {
        const auto account = Accounts(sql).withNickname(request.tail);
        if (!account)
            throw Refusal(HttpStatus::NotFound);
        elo = account->elo;
        return Results(sql).statisticsOf(account->id);
    });

    // Without an entry the client says that there are no statistics yet.
    QJsonArray stats;
    if (found.games > 0) {
        stats.append(QJsonObject{
            {"game_id", Config::GAME_ID},
            {"num_games", found.games},
            {"num_games_won", found.wins},
            {"icon", request.root + Pages::ICON_PATH},
            {"elo_points", elo},
            {"rank", Elo::rankOf(elo)},
        });
    }
    QJsonArray history;
    for (const PastGame& game : found.history)
        history.append(rowOf(game));
    return HttpResponse::json({{"stats", stats}, {"history", history}});
}

HttpResponse PlayerCalls::report(const HttpRequest& request)
{
    const Report report{request.field("username"), request.field("email"), request.field("subject"),
                        request.field("version"),  request.field("os"),    request.field("msg")};
    // Only the message is required; the other fields may be empty. An empty report is refused
    // before it counts towards its origin's limit.
    if (report.message.isEmpty())
        throw Refusal(HttpStatus::BadRequest);
    m_reportsByOrigin.take(request.origin).keep();
    m_database.transact([&](Sql& sql) { Reports(sql).add(report); });
    return {};
}
