#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class QThreadPool;

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    ContentTooLarge = 413,
    UnsupportedMediaType = 415,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

struct HttpRequest {
    /// The decoded path behind the route's own.
    QString tail;
    /// The query of a GET, the form of a POST.
    QHash<QString, QString> fields;
    /// The multipart part "file".
    QByteArray file;
    /// The value of the session cookie.
    QString cookie;
    /// Who is asking, for counting limits by.
    QString origin;
    /// "https://host:port" of this server: a name of its certificate and the port it listens on.
    QString root;

    QString field(const QString& name) const { return fields.value(name); }
};

struct HttpResponse {
    HttpStatus status = HttpStatus::Ok;
    QByteArray type = "text/plain; charset=utf-8";
    QByteArray body;
    /// A new value for the session cookie.
    QString cookie;

    static HttpResponse text(const QString& text);
    static HttpResponse number(int number);
    static HttpResponse json(const QJsonObject& object);
};

/// Thrown to answer a request with an error status.
struct Refusal : std::exception {
    explicit Refusal(HttpStatus status)
        : status(status)
    {
    }

    HttpStatus status;
};

/// The prefix makes browsers keep the cookie to HTTPS and to this very host.
inline constexpr char SESSION_COOKIE[] = "__Host-session";

struct Route {
    enum Methods { Get = 1, Post = 2, GetOrPost = Get | Post };

    Methods methods;
    /// A path that ends with a slash also takes everything below it.
    QString path;
    /// Where `answer` runs.
    QThreadPool* workers;
    std::function<HttpResponse(const HttpRequest&)> answer;
    qsizetype largestBody = 16 * 1024;
};
