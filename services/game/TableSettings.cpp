/*
 * Reads a table's settings from a request and answers nothing if a value is out of range or of an
 * unsupported kind.
 */
#include "services/game/TableSettings.h"

#include "client/core/utils/Json.h"

namespace {

constexpr qsizetype LONGEST_PASSWORD = 256;

bool isWithin(const QJsonValue& number, int min, int max)
{
    // toInt() gives the default for anything but a whole number, and min - 1 then fails the test:
    // for 7 to 10, both 8.5 and a text become 6.
    const int whole = number.toInt(min - 1);
    return whole >= min && whole <= max;
}

} // namespace

std::optional<TableSettings> TableSettings::read(const QJsonObject& request)
{
    const QJsonObject chosen = request["customData"].toObject();
    TableSettings settings{GameOptions::fromParams(chosen), Json::toText(request["password"])};
    settings.options.numPlayers = request["numPlayers"].toInt();
    settings.options.isPassToPlayer = false;

    const bool isSound =
        settings.options.isValid() && isWithin(chosen["numTiles"], 7, 10)
        && isWithin(chosen["timeToThink"], 30, 600) && settings.options.boardType == "classic"
        && request["gameType"] == "standardTavlen" && Json::toNumber(request["numRobots"]) == 0
        && settings.password.size() <= LONGEST_PASSWORD;
    return isSound ? std::optional(settings) : std::nullopt;
}
