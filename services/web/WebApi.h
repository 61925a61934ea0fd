#pragma once

#include "services/web/AccountCalls.h"
#include "services/web/HttpsServer.h"
#include "services/web/PlayerCalls.h"
#include "services/web/RecoveryCall.h"
#include "services/web/WordNet.h"

#include <QThreadPool>

/// The web API. It serves from its construction on, and none of it runs on the thread that made it.
class WebApi {
public:
    /// Throws a `ServiceError` that says why it cannot serve.
    WebApi(Store& store, const WebOptions& options);

    quint16 port() const { return m_server.port(); }

    /// Empty for a word that has none. The game server answers with it too.
    QString descriptionOf(const QString& lang, const QString& word) const;

private:
    struct Workers : QThreadPool {
        explicit Workers(int threads) { setMaxThreadCount(threads); }
    };

    QList<Route> routes();
    HttpResponse describeWord(const HttpRequest& request) const;

    // Each slow kind of work queues on its own, which also bounds the memory that it takes. A
    // recovery that waits for its account's earlier mail lets the pool start another thread
    // meanwhile; those are few, since an account is mailed three times an hour at most.
    Workers m_quick{4};
    Workers m_hashing{2};
    Workers m_decoding{1};
    Workers m_mailing{2};

    const WordNet m_wordNet;
    Gatekeeper m_gatekeeper;
    AccountCalls m_accounts;
    RecoveryCall m_recovery;
    PlayerCalls m_players;

    /// Last, so that it stops first.
    HttpsServer m_server;
};
