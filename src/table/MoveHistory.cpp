/*
 * Lists moves and asks the host what a word means: a tapped row emits infoAsked, and the history,
 * connected to it in row, sends the request.
 */
#include "table/MoveHistory.h"

#include "client/core/model/Texts.h"
#include "commands/TavlenCommands.h"

QString HistoryRow::moveText() const
{
    if (m_move.scores == 0)
        return Texts::Get("PASS");
    return m_move.word + " : " + QString::number(m_move.scores) + ' ' + Texts::Get("points");
}

void HistoryRow::onInfoClick()
{
    if (!infoEnabled())
        return;
    // Comes before the signal, so a second tap finds it off and asks nothing.
    setInfoEnabled(false);
    Q_EMIT infoAsked(word());
}

void MoveHistory::add(const HistoryVO& move)
{
    m_rows.insert(0, row(move));
}

void MoveHistory::replace(const QList<HistoryVO>& newestFirst)
{
    m_rows.clear();
    // Appending keeps the given order, which is already newest first, whereas add has to insert at
    // the top.
    for (const HistoryVO& move : newestFirst)
        m_rows.append(row(move));
}

std::unique_ptr<HistoryRow> MoveHistory::row(const HistoryVO& move)
{
    auto result = std::make_unique<HistoryRow>(move);
    connect(result.get(), &HistoryRow::infoAsked, this, &MoveHistory::onInfoClick);
    return result;
}

void MoveHistory::onInfoClick(const QString& word)
{
    m_owner.sendGame(TavlenCommands::OUTGOING_WORD_DESCRIPTION_REQUEST, {{"word", word}});
}
