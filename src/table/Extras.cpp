/*
 * Charges for a look and asks the host for it. Both purchases run through buy, and the balance is
 * read afresh from ModelLocator each time rather than kept here.
 */
#include "table/Extras.h"

#include "client/core/model/Texts.h"
#include "commands/TavlenCommands.h"
#include "model/ModelLocator.h"
#include "utils/IAP2.h"

const QUrl Extras::EMPTY_CHEST("qrc:/assets/images/icons/chestIcon.png");
const QUrl Extras::FULL_CHEST("qrc:/assets/images/icons/chestGetIcon.png");

Extras::Extras(TableOwner& owner, Panels& panels)
    : m_owner(owner)
    , m_panels(panels)
{
    connect(&ModelLocator::getInstance(), &ModelLocator::myCoinsChanged, this,
            &Extras::balanceChanged);
}

int Extras::balance()
{
    return ModelLocator::getInstance().myCoins();
}

QString Extras::balanceText()
{
    return Texts::Get("credits") + ": " + QString::number(balance());
}

QUrl Extras::chestPicture()
{
    return balance() > 0 ? FULL_CHEST : EMPTY_CHEST;
}

void Extras::onBagSneak()
{
    buy(bagSneakPrice(), TavlenCommands::OUTGOING_BAG_JOKER_REQUEST);
}

void Extras::onSeeOthers()
{
    buy(seeOthersPrice(), TavlenCommands::OUTGOING_SEE_OTHERS_JOKER_REQUEST);
}

void Extras::buy(int price, const QString& request)
{
    // Too few coins end it here, with nothing charged or sent.
    if (!affords(price))
        return;
    // Payment and the closing of the panel come before the request, because a local game applies
    // the answer within sendGame.
    IAP2::getInstance().chargeCoins(price);
    m_panels.setShowVIP(false);
    m_owner.sendGame(request);
}
