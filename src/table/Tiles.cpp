#include "table/Tiles.h"

#include "commands/TavlenCommands.h"
#include "commands/outgoing/SubmitWordRequest.h"
#include "table/Match.h"

void Tiles::resetLetter(Letter& letter)
{
    rack.add(letter.toLetterVO(), letter.swapped());
    board.remove(&letter);
}

void Tiles::resetPlacedLetters()
{
    for (Letter* letter : board.getPlacedLetters())
        resetLetter(*letter);
}

void Tiles::setPlrLetters(const Letters& letters, bool swapped, Milliseconds slide)
{
    for (Letter* letter : board.getPlacedLetters())
        board.remove(letter);
    rack.clear();
    for (const LetterVO& letter : letters)
        rack.add(letter, swapped, slide);
}

void Tiles::setBoardLetters(const Letters& letters)
{
    m_replacements.clear();
    m_submitted.reset();
    board.clear();
    for (const LetterVO& letter : letters)
        board.putCommitted(letter);
}

void Tiles::swap(RepoLetter& letter)
{
    rack.remove(&letter);
    m_owner.sendGame(TavlenCommands::OUTGOING_SWAP_LETTER_REQUEST,
                     {{"letterChar", letter.character()},
                      {"letterPoints", letter.points()},
                      {"letterIsVowel", letter.isVowel()}});
}

void Tiles::replaceJoker(Letter& letter, QPoint square)
{
    const LetterVO tile{letter.character(), letter.points(), letter.isVowel(), square.x(),
                        square.y()};
    m_replacements.push_back({board.getLetterAt(square)->toLetterVO(), tile, letter.swapped()});
    if (qobject_cast<RepoLetter*>(&letter))
        rack.remove(&letter);
    else
        board.remove(&letter);
    board.putCommitted(tile);

    m_owner.sendGame(TavlenCommands::OUTGOING_REPLACE_JOKER_REQUEST,
                     {{"jokerXIndex", square.x()},
                      {"jokerYIndex", square.y()},
                      {"replacementCharacter", tile.character},
                      {"replacementPoints", tile.points},
                      {"replacementIsVowel", tile.isVowel}});
}

void Tiles::endJokerReplacement(bool accepted)
{
    if (m_replacements.empty())
        return;
    const Replacement asked = m_replacements.front();
    m_replacements.pop_front();
    if (!accepted) {
        board.putCommitted(asked.joker);
        rack.add(asked.tile, asked.swapped);
    }
}

void Tiles::submit()
{
    SubmitWordRequest request;
    m_submitted.emplace();
    for (Letter* letter : board.getPlacedLetters()) {
        request.addLetter(letter->toLetterVO());
        m_submitted->append(letter);
    }
    m_owner.sendGame(TavlenCommands::OUTGOING_SUBMIT_WORD_REQUEST, request.toJson());
}

void Tiles::endSubmit(bool accepted)
{
    const auto submitted = std::exchange(m_submitted, std::nullopt);
    if (!accepted || !submitted)
        return;
    for (Letter* letter : *submitted) {
        if (letter)
            letter->setFixed(true);
    }
}
