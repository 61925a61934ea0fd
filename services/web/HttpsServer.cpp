/*
 * Runs libmicrohttpd on its own polling thread and carries each request through its callbacks: the
 * headers choose a route, the body is collected, the connection is suspended while a worker
 * computes the response, and the resumed connection sends it. An Exchange holds the state of one
 * request between these calls. The budget's entry belongs to the connection instead and outlives
 * its requests. Workers write only the response and never touch the budget, which therefore needs
 * no lock.
 */
#include "services/web/HttpsServer.h"

#include "services/Listening.h"
#include "services/ServiceError.h"
#include "services/web/RequestReader.h"

#include <QThreadPool>

#include <fcntl.h>

namespace {

constexpr unsigned IDLE_SECONDS = 30;
constexpr int MOST_SERVED_PER_ORIGIN = 64;
// A GnuTLS priority string: it takes the normal set, removes all protocol versions and adds back
// only TLS 1.3 and 1.2.
constexpr char TLS_VERSIONS[] = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

ConnectionBudget::Entry& entryOf(MHD_Connection* connection)
{
    // The socket context is the pointer that onConnection stored when the connection opened.
    return *static_cast<ConnectionBudget::Entry*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

bool leadsTo(const QString& path, const Route& route)
{
    return route.path.endsWith('/') ? path.startsWith(route.path) : path == route.path;
}

MHD_Result send(MHD_Connection* connection, HttpResponse answer)
{
    const auto status = static_cast<unsigned>(answer.status);
    // Whatever body an error answer carried is replaced by the standard phrase for its status.
    if (answer.status != HttpStatus::Ok)
        answer.body = MHD_get_reason_phrase_for(status);

    // The library has to copy the body, since `answer` is gone when this function returns and
    // sending goes on after that.
    MHD_Response* response = MHD_create_response_from_buffer(answer.body.size(), answer.body.data(),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, "Content-Type", answer.type);
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'");
    if (!answer.cookie.isEmpty()) {
        const QString cookie = QString("%1=%2; Path=/; Secure; HttpOnly; SameSite=Strict")
                                   .arg(SESSION_COOKIE, answer.cookie);
        MHD_add_response_header(response, "Set-Cookie", qPrintable(cookie));
    }
    const MHD_Result result = MHD_queue_response(connection, status, response);
    // Gives up only this function's reference; a queued response is kept by the library until it
    // is sent.
    MHD_destroy_response(response);
    return result;
}

} // namespace

/// One request on its way to an answer. While its connection sleeps only a worker touches it.
struct HttpsServer::Exchange {
    Exchange(MHD_Connection* connection, const Route& route, QString tail, bool isPost)
        : connection(connection)
        , route(route)
        , tail(std::move(tail))
        , reader(connection, isPost)
    {
    }

    MHD_Connection* connection;
    // Refers into the server's constant list of routes, which is not changed while exchanges
    // exist.
    const Route& route;
    QString tail;
    RequestReader reader;
    std::optional<HttpResponse> response;
};

HttpsServer::HttpsServer(const WebOptions& options, QList<Route> routes)
    : m_certificate(options.certificate, options.key)
    , m_routes(std::move(routes))
{
    // Qt binds the port, since it can say why that failed.
    QTcpServer listener;
    listenOn(listener, options.address, options.port);
    // Has to be read before the listener closes, which resets it.
    m_port = listener.serverPort();
    // The duplicate keeps the port listening after Qt closes its own descriptor, and is not
    // inherited by programs that are started later.
    const int socket = fcntl(listener.socketDescriptor(), F_DUPFD_CLOEXEC, 0);
    listener.close();

    // The library's own limit is only a backstop: it would turn newcomers away.
    constexpr unsigned BACKSTOP = 2 * ConnectionBudget::MOST_CONNECTIONS;
    // clang-format off
    m_daemon = MHD_start_daemon(
        MHD_USE_TLS | MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME,
        0, nullptr, nullptr, onRequest, this,
        MHD_OPTION_LISTEN_SOCKET, socket,
        MHD_OPTION_HTTPS_MEM_CERT, m_certificate.pem().constData(),
        MHD_OPTION_HTTPS_MEM_KEY, m_certificate.keyPem().constData(),
        MHD_OPTION_HTTPS_PRIORITIES, TLS_VERSIONS,
        MHD_OPTION_CONNECTION_LIMIT, BACKSTOP,
        MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS,
        MHD_OPTION_NOTIFY_CONNECTION, onConnection, this,
        MHD_OPTION_NOTIFY_COMPLETED, onRequestEnd, this,
        MHD_OPTION_END);
    // clang-format on
    if (!m_daemon) {
        throw ServiceError(QString("Cannot serve HTTPS. Is %1 the unencrypted PEM key of %2?")
                               .arg(options.key, options.certificate));
    }
}

HttpsServer::~HttpsServer()
{
    {
        // Taking the lock lets a hand-over in progress finish queueing its work. Any later one
        // sees the flag and refuses, so the wait below misses no task.
        const std::scoped_lock lock(m_handOver);
        m_isStopping = true;
    }
    // Has to come before the daemon stops: the workers still resume connections of that daemon,
    // and it must not be stopped while any are suspended.
    for (const Route& route : m_routes)
        route.workers->waitForDone();
    MHD_stop_daemon(m_daemon);
}

void HttpsServer::onConnection(void* server, MHD_Connection* connection, void** entry,
                               MHD_ConnectionNotificationCode event)
{
    ConnectionBudget& budget = static_cast<HttpsServer*>(server)->m_budget;
    if (event == MHD_CONNECTION_NOTIFY_CLOSED)
        return budget.close(*static_cast<ConnectionBudget::Entry*>(*entry));

    const QHostAddress peer(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
    // The budget needs the descriptor to shut the socket down when it drops the connection.
    const int socket =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    *entry = &budget.open(socket, originOf(peer));
}

// Called for the headers, for each part of the body, at the body's end, and on waking.
MHD_Result HttpsServer::onRequest(void* server, MHD_Connection* connection, const char* path,
                                  const char* method, const char*, const char* data, size_t* size,
                                  void** exchange)
{
    auto& self = *static_cast<HttpsServer*>(server);
    auto* current = static_cast<Exchange*>(*exchange);
    try {
        // No exchange yet means that only the headers have arrived. If begin() refuses, the
        // pointer stays null and the refusal is answered below.
        if (!current) {
            *exchange = self.begin(connection, path, method).release();
        } else if (*size > 0) {
            // Setting the size to zero tells the library that the whole part was consumed.
            const QByteArrayView part(data, std::exchange(*size, 0));
            return self.read(*current, part) ? MHD_YES : MHD_NO;
        } else if (!current->response) {
            // An empty part without a response marks the end of the body, so the request is
            // complete.
            self.handOver(*current);
        } else {
            // The worker is done, so from here on the budget may drop this connection again, even
            // while a slow client is still fetching the answer.
            entryOf(connection).isServed = false;
            return send(connection, *current->response);
        }
        return MHD_YES;
    } catch (const Refusal& refusal) {
        return send(connection, {refusal.status});
    } catch (const std::bad_alloc&) {
        // Without memory for an answer, MHD_NO makes the library close the connection.
        return MHD_NO;
    }
}

void HttpsServer::onRequestEnd(void* server, MHD_Connection* connection, void** exchange,
                               MHD_RequestTerminationCode)
{
    // After a refusal at the headers there is no exchange, and deleting null does nothing.
    delete static_cast<Exchange*>(std::exchange(*exchange, nullptr));
    static_cast<HttpsServer*>(server)->m_budget.renew(entryOf(connection));
}

std::unique_ptr<HttpsServer::Exchange>
HttpsServer::begin(MHD_Connection* connection, const QString& path, QByteArrayView method) const
{
    // The first match wins, so where paths overlap the order of the routes decides.
    const auto route = std::ranges::find_if(m_routes, std::bind_front(leadsTo, path));
    if (route == m_routes.end())
        throw Refusal(HttpStatus::NotFound);
    const bool isPost = method == "POST";
    // HEAD runs the same route as GET; the library leaves the body out when it sends the answer.
    const bool isGet = method == "GET" || method == "HEAD";
    if (!(isPost && (route->methods & Route::Post)) && !(isGet && (route->methods & Route::Get)))
        throw Refusal(HttpStatus::MethodNotAllowed);

    // The tail is what follows the route's path: "/a/b" on the route "/a/" gives "b", and an exact
    // match gives an empty tail.
    auto exchange =
        std::make_unique<Exchange>(connection, *route, path.sliced(route->path.size()), isPost);
    // Refuses a large body before any of it is read: with a limit of 16384, a stated length of
    // 20000 ends here. A missing header converts to 0 and passes, and read() then enforces the
    // limit on the bytes that arrive.
    if (exchange->reader.header("Content-Length").toDouble() > route->largestBody)
        throw Refusal(HttpStatus::ContentTooLarge);
    return exchange;
}

bool HttpsServer::read(Exchange& exchange, QByteArrayView part)
{
    // A body that did not state its length can only be cut off: no answer may precede its end.
    if (exchange.reader.size() + part.size() > exchange.route.largestBody)
        return false;
    exchange.reader.add(part);
    ConnectionBudget::Entry& entry = entryOf(exchange.connection);
    // Making room may drop this very connection if its origin holds the most, hence the check that
    // follows.
    m_budget.hold(entry, exchange.reader.size());
    return !entry.isDropped;
}

void HttpsServer::handOver(Exchange& exchange)
{
    ConnectionBudget::Entry& entry = entryOf(exchange.connection);
    const int served = m_budget.servedFor(entry.origin);
    // The count does not include this request yet, so with 64 being served the next one is
    // refused.
    if (served >= MOST_SERVED_PER_ORIGIN)
        throw Refusal(HttpStatus::TooManyRequests);

    HttpRequest request = exchange.reader.take();
    request.tail = exchange.tail;
    request.origin = entry.origin;
    request.root = m_certificate.rootFor(exchange.reader.header("Host"), m_port);

    // Held until the work is queued, so that the destructor cannot start waiting between the check
    // of the flag and the start of the task.
    const std::scoped_lock lock(m_handOver);
    if (m_isStopping)
        throw Refusal(HttpStatus::Unavailable);
    entry.isServed = true;
    // Has to precede the start, or a quick worker could resume a connection that is not suspended
    // yet.
    MHD_suspend_connection(exchange.connection);
    // The more an origin has asked for at once, the further back it queues.
    exchange.route.workers->start(
        [this, &exchange, request = std::move(request)] {
            // The response must be stored before the connection resumes. From then on the server's
            // thread may send it and delete the exchange, so nothing may use the exchange after
            // that.
            exchange.response = answer(exchange.route, request);
            MHD_resume_connection(exchange.connection);
        },
        -served);
}

HttpResponse HttpsServer::answer(const Route& route, const HttpRequest& request) const
{
    // Requests still queued at shutdown are answered at once without running their route, which
    // shortens the destructor's wait.
    if (m_isStopping)
        return {HttpStatus::Unavailable};
    // Exceptions become statuses here, because the worker must get back to resuming the
    // connection, which would otherwise sleep on.
    try {
        return route.answer(request);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    } catch (const std::exception& error) {
        // Logs the route's own path and not the requested one, so the tail stays out of the log.
        qWarning("%s failed: %s", qPrintable(route.path), error.what());
        return {HttpStatus::InternalError};
    }
}
