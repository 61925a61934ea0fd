#include "table/MoveHistory.h"

#include "client/core/model/Texts.h"
#include "commands/TavlenCommands.h"

QString HistoryRow::moveText() const
{
    if (m_move.scores == 0)
        return Texts::Get("PASS");
    return m_move.word + " : " + QString::number(m_move.scores) + ' ' + Texts::Get("points");
}

void MoveHistory::add(const HistoryVO& move)
{
    m_rows.insert(0, std::make_unique<HistoryRow>(move));
}

void MoveHistory::replace(const QList<HistoryVO>& newestFirst)
{
    m_rows.clear();
    for (const HistoryVO& move : newestFirst)
        m_rows.append(std::make_unique<HistoryRow>(move));
}

void MoveHistory::onInfoClick(const QString& word)
{
    m_owner.sendGame(TavlenCommands::OUTGOING_WORD_DESCRIPTION_REQUEST, {{"word", word}});
}
