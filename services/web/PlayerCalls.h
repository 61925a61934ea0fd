/*
 * Declares the handlers that the web API binds to its routes for coins, pictures, statistics and
 * reports, with two hourly limits of their own.
 */
#pragma once

#include "services/store/Store.h"
#include "services/web/Gatekeeper.h"

/// The calls that need no password: coins, pictures, statistics and reports.
class PlayerCalls {
public:
    static constexpr int UPLOADS_PER_HOUR = 30;
    static constexpr int REPORTS_PER_HOUR = 30;

    PlayerCalls(Store& store, Gatekeeper& gatekeeper);

    HttpResponse charge(const HttpRequest& request);
    HttpResponse uploadAvatar(const HttpRequest& request);
    HttpResponse avatar(const HttpRequest& request);
    HttpResponse statistics(const HttpRequest& request);
    HttpResponse report(const HttpRequest& request);

private:
    // References only, so the store and the gatekeeper have to outlive this object.
    Database& m_database;
    Charges& m_charges;
    Gatekeeper& m_gatekeeper;
    // Each limit keeps its own count, so uploads use up no turns for reports.
    RateLimit m_uploadsByAccount{UPLOADS_PER_HOUR, 1h};
    RateLimit m_reportsByOrigin{REPORTS_PER_HOUR, 1h};
};
