#pragma once

#include "model/HistoryVO.h"
#include "model/ObjectList.h"
#include "table/Match.h"

/// One move as the history panel lists it.
class HistoryRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(QString moveText READ moveText CONSTANT)
    Q_PROPERTY(bool hasInfo READ hasInfo CONSTANT)
    /// Each row asks once what its word means.
    OBSERVABLE(bool, infoEnabled, setInfoEnabled, true)

public:
    explicit HistoryRow(HistoryVO move)
        : m_move(std::move(move))
    {
    }

    QString username() const { return m_move.username; }
    QString word() const { return m_move.word; }
    QString moveText() const;
    bool hasInfo() const { return m_move.scores > 0; }

    /// Emits `infoAsked` on the first tap only.
    Q_INVOKABLE void onInfoClick();

Q_SIGNALS:
    void infoAsked(const QString& word);

private:
    HistoryVO m_move;
};

/// The moves of the game, newest first.
class MoveHistory : public QObject {
    Q_OBJECT
    Q_PROPERTY(ObjectListModel* rows READ rows CONSTANT)

public:
    explicit MoveHistory(TableOwner& owner)
        : m_owner(owner)
    {
    }

    ObjectListModel* rows() { return &m_rows; }

    void add(const HistoryVO& move);
    void replace(const QList<HistoryVO>& newestFirst);

    /// Asks what the word means.
    Q_INVOKABLE void onInfoClick(const QString& word);

private:
    std::unique_ptr<HistoryRow> row(const HistoryVO& move);

    TableOwner& m_owner;
    ObjectList<HistoryRow> m_rows;
};
