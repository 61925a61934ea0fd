/*
 * Checks that the model takes its coin balance from the server's reply, and that a seat announces
 * a new time only when the value differs.
 */
#include "Config.h"
#include "model/ModelLocator.h"
#include "support/Support.h"
#include "utils/IAP2.h"

namespace {

using Model = PlatformTest;

TEST_F(Model, AChargesReplyBecomesTheBalance)
{
    ModelLocator& model = ModelLocator::getInstance();
    model.setLoggedUserID(42);
    // Unreadable text counts as 0, a fraction is cut off and surrounding white space is ignored.
    for (const auto& [reply, balance] : {std::pair{"nonsense", 0}, {"7.9", 7}, {" 12\n", 12}}) {
        IAP2::getInstance().chargeCoins(2);
        EXPECT_EQ(web.running(), 1);
        web.reply(reply);
        EXPECT_EQ(model.myCoins(), balance);
        EXPECT_EQ(model.selfPlayerInfo.coins, balance);
    }
    EXPECT_EQ(web.requests[0].url, Config::HOST + QString("/Users/mobilecoins"));
    EXPECT_EQ(Web::encodeForm(web.requests[0].fields), "userID=42&productID=&charge=2");

    // A failed charge must leave the last known balance of 12 alone.
    IAP2::getInstance().chargeCoins(1);
    web.fail(500);
    EXPECT_EQ(model.myCoins(), 12);
}

TEST_F(Model, ASeatTellsOnlyOfRealChanges)
{
    PlayerVO seat(3);
    int notices = 0;
    QObject::connect(&seat, &PlayerVO::timeSecsChanged, [&] { ++notices; });
    // The repeated 60 is silent, while the first 60, the -1 and the return to 60 each give a
    // notice.
    for (const int seconds : {60, 60, -1, 60})
        seat.setTimeSecs(seconds);
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(seat.property("timeSecs"), 60);
}

} // namespace
