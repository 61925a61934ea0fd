#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <variant>

/// A payload from which no record can be built. The command that carried it is dropped.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fields that any incoming command may carry.
struct GenericIncomingCommand {
    quint32 code = 0;
    /// 0 for success, else one of `TavlenErrorCodes`.
    quint32 errorCode = 0;
    bool isLobbyCommand = false;
    double timeout = 0;
    int targetRoomID = 0;

protected:
    struct Field {
        const char* key;
        std::variant<int*, quint32*, double*, bool*, QString*, QJsonArray*,
                     std::optional<QJsonArray>*>
            member;
    };

    /// Copies every key of `payload` into the common field or the one of `fields` of that name.
    void copyStrictly(const QJsonObject& payload, std::initializer_list<Field> fields);

    /// Picks `code` and `errorCode`.
    void pickCodes(const QJsonObject& payload);

    /// No list for absent and null. Throws for a value of any other kind.
    static std::optional<QJsonArray> listAt(const QJsonObject& payload, const QString& key);
    /// The same, with an empty list for absent and null.
    static QJsonArray listOrEmptyAt(const QJsonObject& payload, const QString& key);
};
