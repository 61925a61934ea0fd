#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

/// A received frame, or a turn in the connection's life. The two share one name space.
struct ConnectionEvent {
    static constexpr QLatin1StringView CONNECT{"connect"};
    static constexpr QLatin1StringView RECONNECT{"reconnect"};
    static constexpr QLatin1StringView CLOSE{"close"};
    static constexpr QLatin1StringView MESSAGE{"message"};
    static constexpr QLatin1StringView IO_ERROR{"ioError"};
    static constexpr QLatin1StringView SECURITY_ERROR{"securityError"};

    QString type;
    QJsonObject data;
};

/// What the rest of the client sees of the game server. Frame names are data, so its events are
/// listened for by name and not by signal.
class IConnection : public QObject {
    Q_OBJECT

public:
    using Listener = std::function<void(const ConnectionEvent&)>;

    /// A frame that cannot be sent is lost: nothing is queued or reported.
    virtual void emit(const QString& name, const QJsonObject& message = {}) = 0;

    /// Ends the connection for good, without a "close" event.
    virtual void close() = 0;
    virtual bool connected() const = 0;

    /// Listeners of a type run in the order in which they were added. Each goes with its `owner`.
    void addEventListener(const QString& type, QObject* owner, Listener listener);
    /// Takes away what `owner` listens to `type` with, even from a dispatch that is under way.
    void removeEventListener(const QString& type, const QObject* owner);
    bool hasEventListener(const QString& type) const;

protected:
    /// Listeners may add and remove listeners, and even destroy the connection.
    void dispatchEvent(const ConnectionEvent& event);

private:
    void forgetGoneOwners();

    struct Subscription {
        QString type;
        QPointer<QObject> owner;
        Listener listener;
    };

    QList<std::shared_ptr<Subscription>> m_subscriptions;
};
