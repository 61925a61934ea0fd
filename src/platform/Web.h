#pragma once

#include "platform/Service.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <variant>

using FormFields = QList<std::pair<QString, QString>>;

struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    /// Whole and already encoded: pass any outside text in it through `Web::encode`.
    QString url;
    /// The query of a GET, the body of a POST. Given as plain text.
    FormFields fields;
    /// Path of a file to POST as the multipart part "file", in place of the fields.
    QString upload;
    /// Whether the busy indicator shows while the request runs.
    bool showsBusy = false;
};

struct WebReply {
    QByteArray body;

    QString text() const { return QString::fromUtf8(body); }
};

struct WebFailure {
    /// The HTTP status; 0 when there was none.
    int status = 0;
    /// Safe to log: it never holds the address, a field or the reply.
    QString description;
};

/// Web requests.
class Web : public QObject, public Service<Web> {
    Q_OBJECT
    Q_PROPERTY(int running READ running NOTIFY runningChanged)

public:
    using ReplyHandler = std::function<void(const WebReply&)>;
    using FailureHandler = std::function<void(const WebFailure&)>;

    /// Calls one of the handlers later. When `owner` has gone by then, neither is called, but the
    /// request still runs to its end.
    void send(const WebRequest& request, QObject* owner, ReplyHandler onReply = {},
              FailureHandler onFailure = {});

    /// How many requests that show the busy indicator are under way.
    int running() const { return m_running; }

    /// Percent-encodes one path segment or form field.
    static QString encode(const QString& text);
    static QByteArray encodeForm(const FormFields& fields);

Q_SIGNALS:
    void runningChanged();

protected:
    using Outcome = std::variant<WebReply, WebFailure>;

    struct Completion {
        /// Null once nobody waits for the outcome.
        QPointer<QObject> owner;
        std::function<void(const Outcome&)> end;

        void operator()(const Outcome& outcome) const { end(outcome); }
    };

    /// Calls `complete` exactly once, and not before it has returned.
    virtual void transfer(const WebRequest& request, Completion complete) = 0;

private:
    void addRunning(int change);

    int m_running = 0;
};
