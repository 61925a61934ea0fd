#pragma once

#include <QJsonObject>

/// Where a host's in-game commands go on the player's device.
class CommandReceiver {
public:
    virtual ~CommandReceiver() = default;

    /// Applies the command before it returns, or later if the payload has a positive `timeout`.
    virtual void handleCommand(const QString& code, const QJsonObject& command) = 0;
};
