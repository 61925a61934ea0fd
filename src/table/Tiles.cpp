#include "table/Tiles.h"

#include "commands/TavlenCommands.h"
#include "commands/outgoing/SubmitWordRequest.h"
#include "table/Match.h"

namespace {

/// Tiles of one kind are alike: a joker, or one letter.
QString kindOf(const LetterVO& tile)
{
    return tile.isJoker() ? QString() : tile.character;
}

} // namespace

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
    m_expected.clear();
    m_offers.clear();
    m_replacements.clear();
    m_taken.clear();
    board.clear();
    for (const LetterVO& letter : letters)
        board.putCommitted(letter);
}

void Tiles::layExpected(Milliseconds flight, QPointF origin)
{
    for (const LetterVO& letter : std::exchange(m_expected, {})) {
        Letter* there = board.getLetterAt(Board::squareOf(letter));
        if (there && !there->fixed())
            resetLetter(*there);
        board.putCommitted(letter, flight, origin);
    }
}

void Tiles::updateJoker(const LetterVO& letter)
{
    const QPoint square = Board::squareOf(letter);
    const Letter* there = board.getLetterAt(square);
    if (there && there->fixed() && there->isJoker())
        board.putCommitted(letter);

    // The joker may not have landed yet, or be off the board until an answer comes.
    const auto update = [&](LetterVO& tile) {
        if (tile.isJoker() && Board::squareOf(tile) == square)
            tile = letter;
    };
    std::ranges::for_each(m_expected, update);
    std::ranges::for_each(m_replacements, update, &Replacement::joker);
}

void Tiles::swap(RepoLetter& letter)
{
    m_offers.push_back(letter.toLetterVO());
    rack.remove(&letter);
    m_owner.sendGame(TavlenCommands::OUTGOING_SWAP_LETTER_REQUEST,
                     {{"letterChar", letter.character()},
                      {"letterPoints", letter.points()},
                      {"letterIsVowel", letter.isVowel()}});
}

bool Tiles::endSwap(bool granted)
{
    if (m_offers.empty())
        return true;
    const LetterVO offered = m_offers.front();
    m_offers.pop_front();
    return !settleAnswer(offered, granted);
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
    const bool isTaken = settleAnswer(asked.tile, accepted);
    if (!accepted) {
        board.putCommitted(asked.joker);
        if (!isTaken)
            rack.add(asked.tile, asked.swapped);
    }
}

void Tiles::submit()
{
    SubmitWordRequest request;
    for (const Letter* letter : board.getPlacedLetters())
        request.addLetter(letter->toLetterVO());
    m_waitingResponse = true;
    m_owner.sendGame(TavlenCommands::OUTGOING_SUBMIT_WORD_REQUEST, request.toJson());
}

void Tiles::commit(const Letters& words)
{
    for (const LetterVO& letter : words) {
        Letter* there = board.getLetterAt(Board::squareOf(letter));
        // The words also list the tiles of earlier moves that they run through.
        if ((there && there->fixed()) || m_expected.contains(letter))
            continue;
        if (there && there->character() == letter.character && there->points() == letter.points) {
            there->setFixed(true);
        } else {
            resetPlacedLetters();
            takeFromRack(letter);
            board.putCommitted(letter);
        }
    }
}

void Tiles::takeFromRack(const LetterVO& letter)
{
    const QString kind = kindOf(letter);
    if (takeOneOf(kind))
        return;
    // Offered for a swap, or laid on a joker, while the word was on its way. Answers come in
    // order, so every request still pending reached the host after the word, which left the hand
    // one such tile short of what they offer: one tile of the kind is gone. The host refuses a
    // request that comes before the player's next turn opens there, or that finds no such tile
    // left, and the first refusal keeps its tile away. A refill or a draw may bring the hand
    // another such tile first, and the host grant every request: then the last grant takes a
    // tile of the kind out of the rack.
    if (pendingOf(kind) > m_taken.value(kind))
        ++m_taken[kind];
}

bool Tiles::takeOneOf(const QString& kind)
{
    for (RepoLetter* held : rack.getRepository()) {
        if (kindOf(held->toLetterVO()) == kind) {
            rack.remove(held);
            return true;
        }
    }
    for (Letter* placed : board.getPlacedLetters()) {
        if (kindOf(placed->toLetterVO()) == kind) {
            board.remove(placed);
            return true;
        }
    }
    return false;
}

qsizetype Tiles::pendingOf(const QString& kind) const
{
    const auto isOf = [&](const LetterVO& tile) { return kindOf(tile) == kind; };
    return std::ranges::count_if(m_offers, isOf)
           + std::ranges::count_if(m_replacements, isOf, &Replacement::tile);
}

bool Tiles::settleAnswer(const LetterVO& tile, bool granted)
{
    const QString kind = kindOf(tile);
    const auto taken = m_taken.find(kind);
    if (taken == m_taken.end())
        return false;
    if (!granted) {
        --*taken;
    } else if (*taken > pendingOf(kind)) {
        // Too few requests are left to be refused: the host gave up a tile that came meanwhile.
        takeOneOf(kind);
        --*taken;
    }
    if (*taken == 0)
        m_taken.erase(taken);
    return !granted;
}
