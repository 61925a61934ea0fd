/*
 * Fills incoming records from JSON in one of two ways. `copyStrictly` walks the payload and needs
 * a declared field for every key, while `pickCodes` and the list readers fetch single keys and
 * ignore the others. Both report a payload they cannot use by throwing `CommandError`.
 */
#include "commands/incoming/GenericIncomingCommand.h"

#include "client/core/utils/Json.h"

#include <algorithm>

namespace {

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// Lets `Overloaded{...}` below deduce its base types from the lambdas.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// For a key that the record does not declare, and for a list key that holds no list.
CommandError refusal(const QString& key)
{
    return CommandError("The command does not have required property: " + key.toStdString());
}

} // namespace

void GenericIncomingCommand::copyStrictly(const QJsonObject& payload,
                                          std::initializer_list<Field> fields)
{
    // The common fields come first and the search stops at the first match, so a record that
    // declared one of these keys again would never have its own member filled.
    QList<Field> declared{{"code", &code},
                          {"errorCode", &errorCode},
                          {"isLobbyCommand", &isLobbyCommand},
                          {"timeout", &timeout},
                          {"targetRoomID", &targetRoomID}};
    declared.append(fields);

    // Only keys that are present are visited, so a field whose key is absent keeps its default.
    for (const QString& key : payload.keys()) {
        const auto field = std::ranges::find_if(
            declared, [&](const Field& each) { return key == QLatin1StringView(each.key); });
        if (field == declared.end())
            throw refusal(key);

        const QJsonValue value = payload[key];
        // The pointer type of the member picks the conversion. A type added to the variant needs a
        // lambda here, or this does not compile.
        std::visit(Overloaded{
                       [&](int* member) { *member = Json::toInt(value); },
                       [&](quint32* member) { *member = Json::toUnsigned(value); },
                       [&](double* member) { *member = Json::toNumber(value); },
                       [&](bool* member) { *member = Json::toFlag(value); },
                       [&](QString* member) { *member = Json::toText(value); },
                       [&](QJsonArray* member) { *member = listOrEmptyAt(payload, key); },
                       [&](std::optional<QJsonArray>* member) { *member = listAt(payload, key); },
                   },
                   field->member);
    }
}

void GenericIncomingCommand::pickCodes(const QJsonObject& payload)
{
    code = Json::toUnsigned(payload["code"]);
    errorCode = Json::toUnsigned(payload["errorCode"]);
}

std::optional<QJsonArray> GenericIncomingCommand::listAt(const QJsonObject& payload,
                                                         const QString& key)
{
    const QJsonValue value = payload[key];
    // Undefined means that the key is absent, which is told apart from an explicit null in JSON
    // but treated alike here.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isArray())
        throw refusal(key);
    return value.toArray();
}

QJsonArray GenericIncomingCommand::listOrEmptyAt(const QJsonObject& payload, const QString& key)
{
    return listAt(payload, key).value_or(QJsonArray());
}
