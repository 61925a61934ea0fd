#pragma once

/// The one advert that follows a game. An advert that fails never gets in the player's way.
namespace AdUtils {

/// At start-up.
void setUp();
/// When a game begins, so that the advert is there at its end.
void prepareInterstitial();
void showInterstitial();

} // namespace AdUtils
