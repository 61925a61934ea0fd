#pragma once

#include "services/game/TableList.h"

/// The tables, and what announced players ask of them. A player has at most one seat.
class Lobby : public QObject {
public:
    static constexpr std::size_t MOST_TABLES = 10'000;
    /// The ids taken from the store at a time.
    static constexpr int RESERVED_IDS = 1000;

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
    /// Has the store take more ids in the background while half of this run's are left. Throws a
    /// `ServiceError` when they are all used and the store cannot give more.
    int newTableID();

    Venue& m_venue;
    /// They are this object's children. The ids rise and are never used again, not even after a
    /// restart, so that a client that kept one never reaches a stranger's table.
    std::map<int, Table*> m_tables;
    /// The ids from here up to the end are this run's.
    int m_nextID = 0;
    int m_reservedEnd = 0;
    /// More ids are on their way from the store.
    bool m_isReserving = false;
    QHash<AccountId, Table*> m_seated;
    TableList m_list{m_tables, m_seated};
};
