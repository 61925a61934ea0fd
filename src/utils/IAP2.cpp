/*
 * Sends a coin charge to the web API and copies the balance from the answer into the model.
 */
#include "utils/IAP2.h"

#include "Config.h"
#include "client/core/utils/Json.h"
#include "model/ModelLocator.h"
#include "platform/AppRun.h"
#include "platform/Web.h"

IAP2::IAP2(QObject* parent)
    : QObject(parent)
{
}

IAP2& IAP2::getInstance()
{
    // Turns null when the application object deletes its child, so a later call makes a new
    // instance instead of using a dangling one.
    static QPointer<IAP2> instance;
    if (!instance)
        instance = new IAP2(&AppRun::current());
    return *instance;
}

void IAP2::chargeCoins(int numCoins)
{
    ModelLocator& model = ModelLocator::getInstance();
    const WebRequest charge{
        .url = Config::RELOAD_COINS_URL,
        .fields = {{"userID", QString::number(model.loggedUserID())},
                   {"productID", ""},
                   {"charge", QString::number(numCoins)}},
        .showsBusy = true,
    };
    Web::current().send(charge, this, [&model](const WebReply& reply) {
        // The reply holds the new balance, not the amount charged, so it replaces the old figure.
        model.selfPlayerInfo.coins = Json::toInt(reply.text());
        model.setMyCoins(model.selfPlayerInfo.coins);
    });
}
