/*
 * Turns the player's buttons into requests to the host. Entering a word checks the placed tiles
 * and submits them, or first opens the joker selector, whose answer then submits. A pass is a
 * submission without tiles. While an answer is awaited, passing and taking tiles back are held
 * off.
 */
#include "table/Moves.h"

#include "client/core/model/Texts.h"
#include "commands/TavlenCommands.h"

namespace {

// Tiles at (3, 7) and (5, 7) share y and pass; gaps are not looked at. Without tiles all_of is
// true and first() is never called.
bool isInOneLine(const QList<Letter*>& tiles)
{
    const auto allShare = [&](int (QPoint::*coordinate)() const) {
        return std::ranges::all_of(tiles, [&](const Letter* tile) {
            return (tile->currentBoardIndexes().*coordinate)()
                   == (tiles.first()->currentBoardIndexes().*coordinate)();
        });
    };
    return allShare(&QPoint::x) || allShare(&QPoint::y);
}

} // namespace

Moves::Moves(TableOwner& owner, const Match& match, Tiles& tiles, TileDrag& drag, Panels& panels,
             FleetingText& status)
    : m_owner(owner)
    , m_match(match)
    , m_tiles(tiles)
    , m_drag(drag)
    , m_panels(panels)
    , m_status(status)
{
}

void Moves::onEnter()
{
    m_panels.onGlobalClick();
    m_drag.cancel();

    const qsizetype jokers = placedJokers().size();
    if (!isInOneLine(m_tiles.board.getPlacedLetters()))
        m_status.show(Texts::Get("The word must be in one row or column"), STATUS_TIME);
    else if (jokers > 1)
        m_status.show(Texts::Get("Too many jokers are used"), STATUS_TIME);
    else if (jokers == 1)
        setShowJokerSelector(true);
    else
        sendSubmitRequest();
}

void Moves::onJokerSelect(int index)
{
    // abandon() closes the selector, so a choice that comes after it submits nothing.
    if (!showJokerSelector())
        return;
    setShowJokerSelector(false);
    const LetterVO chosen = jokerLetters().value(index);
    for (Letter* joker : placedJokers()) {
        joker->setCharacter(chosen.character);
        joker->setIsVowel(chosen.isVowel);
    }
    sendSubmitRequest();
}

void Moves::onPass()
{
    m_panels.onGlobalClick();
    // The word on its way may yet be accepted, and its tiles would then be in the rack as well.
    if (m_tiles.waitingResponse())
        return;
    enableButtons(false);
    // The tiles go back first, so that submit() finds none on the board and sends an empty word.
    m_tiles.resetPlacedLetters();
    m_tiles.submit();
}

void Moves::onRepositoryClick()
{
    m_panels.toggleOtherBags();
    if (m_match.vowelConsonantBagsEnabled())
        return;
    // With autoWithdraw() on, nothing is drawn here and the click takes the placed tiles back.
    if (mayDraw())
        m_owner.sendGame(TavlenCommands::OUTGOING_REQUEST_LETTER);
    else if (!m_tiles.waitingResponse())
        m_tiles.resetPlacedLetters();
}

void Moves::enableButtons(bool enabled)
{
    setEnterButtonEnabled(enabled);
    setPassButtonEnabled(enabled);
}

void Moves::abandon()
{
    setShowJokerSelector(false);
    m_tiles.stopWaiting();
}

void Moves::sendSubmitRequest()
{
    setEnterButtonEnabled(false);
    m_tiles.submit();
}

void Moves::drawOfKind(bool isVowel)
{
    m_panels.onGlobalClick();
    if (mayDraw())
        m_owner.sendGame(TavlenCommands::OUTGOING_REQUEST_LETTER, {{"isVowel", isVowel}});
}

bool Moves::mayDraw() const
{
    // Tiles on the board do not count: with numTiles 7 and two of them laid, a rack of five may
    // draw.
    return m_tiles.rack.count() < m_match.numTiles() && !m_match.autoWithdraw();
}

QList<Letter*> Moves::placedJokers() const
{
    QList<Letter*> jokers = m_tiles.board.getJokers();
    // Jokers committed in earlier moves do not count against the limit of one.
    jokers.removeIf(std::mem_fn(&Letter::fixed));
    return jokers;
}
