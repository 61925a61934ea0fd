#pragma once

#include "services/web/ConnectionBudget.h"
#include "services/web/Http.h"
#include "services/web/ServerCertificate.h"
#include "services/web/WebOptions.h"

#include <microhttpd.h>

#include <atomic>
#include <mutex>

/// Speaks HTTPS on one thread of its own, which never waits: a whole request is handed to its
/// route's workers, and its connection sleeps until they have the answer. Requests are not logged.
class HttpsServer {
public:
    /// Listens, or throws a `ServiceError` that says why it cannot.
    HttpsServer(const WebOptions& options, QList<Route> routes);
    /// Waits for the answers that are being worked on.
    ~HttpsServer();

    quint16 port() const { return m_port; }

private:
    Q_DISABLE_COPY_MOVE(HttpsServer)

    struct Exchange;

    static void onConnection(void* server, MHD_Connection* connection, void** entry,
                             MHD_ConnectionNotificationCode event);
    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* path,
                                const char* method, const char* version, const char* data,
                                size_t* size, void** exchange);
    static void onRequestEnd(void* server, MHD_Connection* connection, void** exchange,
                             MHD_RequestTerminationCode reason);

    std::unique_ptr<Exchange> begin(MHD_Connection* connection, const QString& path,
                                    QByteArrayView method) const;
    bool read(Exchange& exchange, QByteArrayView part);
    void handOver(Exchange& exchange);
    HttpResponse answer(const Route& route, const HttpRequest& request) const;

    const ServerCertificate m_certificate;
    const QList<Route> m_routes;
    ConnectionBudget m_budget;
    quint16 m_port = 0;
    /// Held while a request is handed over, so that none falls asleep once the server is stopping.
    std::mutex m_handOver;
    std::atomic<bool> m_isStopping = false;
    MHD_Daemon* m_daemon = nullptr;
};
