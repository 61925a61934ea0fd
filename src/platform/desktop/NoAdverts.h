/*
 * Reports adverts as unsupported and ignores every request: no callback runs, and loading an
 * interstitial gives null, which callers must expect.
 */
#pragma once

#include "platform/Adverts.h"

/// The desktop has no advert service.
class NoAdverts : public Adverts {
public:
    bool isSupported() const override { return false; }
    void initialise(const QString&) override {}
    void requestTrackingAuthorisation(std::function<void(bool)>) override {}
    void requestAdvertisingID() override {}
    std::shared_ptr<Interstitial> loadInterstitial(const Request&) override { return nullptr; }
};
