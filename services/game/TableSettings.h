#pragma once

#include "controller/server/GameOptions.h"

#include <optional>

/// What the creator of a table has chosen.
struct TableSettings {
    GameOptions options;
    /// Empty for a table that is open to all.
    QString password;

    /// From a "new table" request. Nothing for one that the client's form cannot have made.
    static std::optional<TableSettings> read(const QJsonObject& request);
};
