#pragma once

#include "services/game/Connection.h"
#include "services/store/Account.h"

#include <QPointer>

/// A player's place at a table.
struct Seat {
    /// The `reason` of "user_left".
    static constexpr QLatin1StringView DISCONNECTED{"disconnect"};
    static constexpr QLatin1StringView QUIT{"quit"};
    /// Has taken a seat elsewhere, and so given this one up.
    static constexpr QLatin1StringView MOVED_ON{"old"};

    Identity player;
    QPointer<Connection> connection;
    /// The player has this table's game screen open. Without it the client drops "game" frames.
    bool isPresent = false;
    // Why and since when not.
    QLatin1StringView absence = DISCONNECTED;
    Milliseconds absentSince = 0ms;

    void sendIfPresent(const QString& name, const QJsonObject& data) const
    {
        if (isPresent && connection)
            connection->send(gameFrame(name, data));
    }

    static Frame gameFrame(const QString& name, const QJsonObject& data = {})
    {
        return {"game", {{"name", name}, {"message", data}}};
    }
};

using Seats = std::vector<Seat>;
