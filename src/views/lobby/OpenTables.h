#pragma once

#include "views/lobby/TableRow.h"

#include <QAbstractListModel>

/// The tables worth showing, each under the role "table": those with a free seat, and those at
/// which the player sits. VIP tables come first, then those closest to their start, then the
/// newest.
class OpenTables : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const QList<TableRow>& tables() const { return m_tables; }

    /// Lists come at any time, so a table that stays keeps its place in the layout: the list
    /// neither jumps nor loses a press.
    void refresh(const QJsonArray& received);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void put(int place, const TableRow& table);
    void drop(int place);

    QList<TableRow> m_tables;
};
