#pragma once

#include "services/WebClient.h"
#include "services/web/WebApi.h"
#include "support/Certificate.h"
#include "support/Support.h"

/// The web API on real HTTPS but within the test's process, so that it runs on the manual clock.
class WebApiTest : public PlatformTest {
protected:
    WebApiTest() { serve({}); }

    void serve(WebOptions options)
    {
        options.certificate = certificate.path();
        options.key = certificate.keyPath();
        api.emplace(store, options);
        client.emplace(root(), certificate.path());
    }

    QString root() const { return QString("https://localhost:%1").arg(api->port()); }
    WebClient anotherDevice() const { return {root(), certificate.path()}; }

    Certificate certificate;
    QTemporaryDir folder;
    Store store{folder.path()};
    std::optional<WebApi> api;
    std::optional<WebClient> client;
};
