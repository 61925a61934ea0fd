/*
 * Fills the lobby with the player's details, makes sure that a connection object exists, and then
 * follows the model for coins and connection state. Signing out, cancelling and going back all end
 * in LobbySession::logout().
 */
#include "views/lobby/LoggedLobbyView.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/UtilsAPI.h"
#include "utils/AdUtils.h"
#include "views/account/AccountUtils.h"

void LoggedLobbyView::onProfileClick()
{
    if (isGuest())
        return alert(Texts::Get("You cannot access the profile menu"));
    send("dont find room");
    model().changeView(Screen::ProfileView);
}

void LoggedLobbyView::onCancel()
{
    // The button shows only while connecting, and signing out is what stops that. It says
    // "dont find room" on the way.
    logout();
}

void LoggedLobbyView::onShow(const QJsonObject& data)
{
    setNickname(model().selfPlayerInfo.nickname);
    // This reads the nickname set one line above, so the order matters. The test is
    // case-sensitive: "Guest12" is a guest, "guest12" is not.
    setIsGuest(nickname().startsWith("Guest"));
    setAvatar(AccountUtils::freshAvatarAddress());

    const IConnection* connection = model().connection();
    UtilsAPI::traceText(QString("Connection:")
                        + (connection ? connection->metaObject()->className() : "null"));
    if (!connection) {
        LobbySession::open();
    } else if (!connection->connected()) {
        UtilsAPI::traceText("connection exist but not connected..reconnecting..");
        // The existing connection and its session are kept. Calling open() here would replace
        // them.
        model().setClientDropped(false);
    }

    for (const auto change : {&ModelLocator::connectionStateChanged, &ModelLocator::myCoinsChanged})
        connect(&model(), change, visit(), [this] { followModel(); });
    // The signals tell only of later changes, so the present values are fetched once by hand.
    followModel();

    if (data["showAds"].toBool())
        AdUtils::showInterstitial();
}

void LoggedLobbyView::followModel()
{
    setCoins(model().myCoins());
    setIsConnected(model().connection() && model().connection()->connected());
}
