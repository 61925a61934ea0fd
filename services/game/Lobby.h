#pragma once

#include "services/game/TableList.h"

/// The tables, and what announced players ask of them. A player has at most one seat.
class Lobby : public QObject {
public:
    static constexpr std::size_t MOST_TABLES = 10'000;

    explicit Lobby(Venue& venue);
    /// Running games are recorded as broken off.
    ~Lobby() override;

    void handle(const Identity& player, Connection& connection, const Frame& frame);
    void onDisconnected(AccountId player);

private:
    void createTable(const Identity& player, Connection& connection, const QJsonObject& request);
    void join(const Identity& player, Connection& connection, const QJsonObject& request);
    int checkJoin(AccountId player, Table* table, const QString& password) const;
    int unjoin(AccountId player, int roomID);
    void ready(AccountId player, Connection& connection, const QJsonObject& request);
    void seat(const Identity& player, Connection& connection, Table& table);
    void leaveIf(AccountId player, Table::Stage stage);

    /// The player's table, if that is the one named.
    Table* tableOf(AccountId player, const QJsonValue& roomID) const;
    Table* find(int roomID) const;

    Venue& m_venue;
    /// They are this object's children. The ids rise and are never used again.
    std::map<int, Table*> m_tables;
    int m_lastID = 0;
    QHash<AccountId, Table*> m_seated;
    TableList m_list{m_tables, m_seated};
};
