#include "table/Extras.h"

#include "commands/TavlenCommands.h"
#include "model/ModelLocator.h"
#include "utils/IAP2.h"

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
    if (!affords(price))
        return;
    IAP2::getInstance().chargeCoins(price);
    m_panels.setShowVIP(false);
    m_owner.sendGame(request);
}
