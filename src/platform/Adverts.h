#pragma once

#include "platform/Service.h"

#include <QString>

#include <functional>
#include <memory>

/// A full-screen advert that is loading or has loaded.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    /// Throws when the advert is not ready.
    virtual void show() = 0;
};

/// The device's advert service. Any call may throw, and none is made unless it is supported.
class Adverts : public Service<Adverts> {
public:
    struct Request {
        QString unitID;
        QString testDevice;
        bool personalised = false;
    };

    virtual bool isSupported() const = 0;
    virtual void initialise(const QString& appID) = 0;
    virtual void requestTrackingAuthorisation(std::function<void(bool authorised)> answer) = 0;
    virtual void requestAdvertisingID() = 0;
    virtual std::shared_ptr<Interstitial> loadInterstitial(const Request& request) = 0;
};
