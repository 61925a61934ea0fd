#pragma once

#include "services/web/Gatekeeper.h"
#include "services/web/WebOptions.h"

/// The calls that open an account or take its password. Each of them hashes one.
class AccountCalls {
public:
    AccountCalls(Database& database, Gatekeeper& gatekeeper, const WebOptions& options);

    HttpResponse signIn(const HttpRequest& request);
    HttpResponse registerPlayer(const HttpRequest& request);
    HttpResponse registerGuest(const HttpRequest& request);
    HttpResponse signInSocially(const QString& provider, const HttpRequest& request);
    HttpResponse changePassword(const HttpRequest& request);
    HttpResponse editProfile(const HttpRequest& request);

private:
    Database& m_database;
    Gatekeeper& m_gatekeeper;
    RateLimit m_newAccounts;
    const bool m_trustsSocialIds;
};
