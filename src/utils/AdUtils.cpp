/*
 * Loads a full-screen advert ahead of time, parks it in the model and shows it later. Calls to the
 * advert library go through one wrapper, which skips platforms without support and swallows
 * exceptions, so callers need no error handling.
 */
#include "utils/AdUtils.h"

#include "Config.h"
#include "model/ModelLocator.h"
#include "platform/Adverts.h"

namespace {

QString forThisPlatform(QLatin1StringView android, QLatin1StringView other)
{
    // Every platform but android, a desktop included, gets the second value.
    return Config::OS == QLatin1StringView("android") ? android : other;
}

template <typename Work>
void ignoringFailure(Work work)
{
    try {
        if (Adverts::current().isSupported())
            work(Adverts::current());
    } catch (...) {
        // The game goes on without the advert.
    }
}

} // namespace

void AdUtils::setUp()
{
    ignoringFailure([](Adverts& adverts) {
        adverts.initialise(forThisPlatform(Config::ADMOB_APP_ID_ANDROID, Config::ADMOB_APP_ID_IOS));
        // The answer may come after the surrounding try block has been left, so the callback needs
        // a guard of its own.
        adverts.requestTrackingAuthorisation([](bool authorised) {
            if (authorised)
                ignoringFailure(std::mem_fn(&Adverts::requestAdvertisingID));
        });
    });
}

void AdUtils::prepareInterstitial()
{
    ignoringFailure([](Adverts& adverts) {
        ModelLocator::getInstance().adView = adverts.loadInterstitial({
            .unitID = forThisPlatform(Config::ADMOB_UNIT_ID_ANDROID, Config::ADMOB_UNIT_ID_IOS),
            .testDevice = Config::ADMOB_TEST_DEVICE,
            .personalised = false,
        });
    });
}

void AdUtils::showInterstitial()
{
    // With no advert in the model there is nothing to show, and the call does nothing.
    if (const auto advert = ModelLocator::getInstance().adView)
        ignoringFailure([&](Adverts&) { advert->show(); });
}
