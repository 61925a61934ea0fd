/*
 * Applies the tile commands to the table: letters dealt, drawn and swapped, jokers replaced, new
 * words laid, a board restored, and the panels that show the bag or other hands. The replies to
 * drawing, swapping and replacing a joker carry an error code, where 0 means granted, and pass it
 * to alertOn with the texts for the refusals they know. A new word takes two steps, first
 * announced to the tiles and then laid by a timer.
 */
#include "controller/CommandHandler.h"

#include "client/core/model/Texts.h"
#include "commands/Payloads.h"
#include "commands/TavlenErrorCodes.h"
#include "table/GameTable.h"
#include "utils/SoundUtils.h"

using namespace TavlenErrorCodes;

namespace {

constexpr Milliseconds SLIDE = 3s;
constexpr Milliseconds SHORT_SLIDE = 2s;
constexpr Milliseconds FLIGHT = 2s;
/// A word waits until the board has zoomed out.
constexpr Milliseconds ZOOM_OUT_WAIT = 600ms;

} // namespace

void CommandHandler::dealInitLetters(const DealInitLetters& deal)
{
    setPlrLetters(deal.letters);
}

void CommandHandler::setPlrLetters(const QJsonArray& letters)
{
    view->tiles.setPlrLetters(Payloads::readLetters(letters), false, SLIDE);
}

void CommandHandler::letterResponse(const LetterResponse& response)
{
    if (response.errorCode == 0) {
        view->tiles.rack.add({response.letterCharacter, response.letterPoints, response.isVowel},
                             false, SHORT_SLIDE);
    }
    // A code that is not listed here shows no alert.
    alertOn(response.errorCode,
            {{ERRCODE_CANT_WITHDRAW_TOO_MANY_LETTERS, "You have enough letters"},
             {ERRCODE_CANT_WITHDRAW_LETTERS_NO_LETTERS, "No more letters"}});
}

void CommandHandler::swapLetter(const SwapLetterResponse& response)
{
    const bool granted = response.errorCode == 0;
    // endSwap decides whether a tile goes to the rack at all. If it says yes, the tile of the
    // reply is added after a refusal too, and only the flag passed to `add` tells the two cases
    // apart.
    if (view->tiles.endSwap(granted)) {
        view->tiles.rack.add({response.letterChar, response.letterPoints, response.letterIsVowel},
                             granted, SHORT_SLIDE);
    }
    if (granted)
        SoundUtils::instance().playSound(SoundUtils::SWAP_TILE);
    alertOn(response.errorCode,
            {{ERRCODE_CANT_SWAP_LETTER_BAG_EMPTY, "The bag is empty. You cannot swap letters"},
             {ERRCODE_CANT_SWAP_LETTER_NOT_NOW, "You cannot swap letters now"}});
}

void CommandHandler::replJokerRes(const ReplaceJokerResponse& response)
{
    // The pending replacement is closed on success and failure alike. Only a success adds a tile,
    // a default-built one, because the reply is not asked for any letter.
    view->tiles.endJokerReplacement(response.errorCode == 0);
    if (response.errorCode == 0)
        view->tiles.rack.add({}, false, SHORT_SLIDE);
    alertOn(response.errorCode,
            {{ERRCODE_REPLACE_JOKER_FAIL_NO_JOKER, "Can't replace the joker. This is not joker"},
             {ERRCODE_REPLACE_JOKER_FAIL_WRONG_CHAR, "Can't replace the joker. Wrong letter"}});
}

void CommandHandler::lettersList(const LettersListResponse& response)
{
    Letters alphabet = Payloads::readLetters(response.letters);
    // Blank entries are no letter that a joker could stand for. An alphabet like the one from
    // LetterSet ends with such an entry, the joker itself.
    alphabet.removeIf([](const LetterVO& letter) { return letter.character.trimmed().isEmpty(); });
    view->moves.setJokerLetters(alphabet);
}

void CommandHandler::newWordConstructed(const NewWordConstructed& move)
{
    // zoomOut also tells whether there was anything to zoom out from, which sets the delay of the
    // flight below.
    const bool wasZoomedIn = view->zoom.zoomOut();
    if (PlayerVO* author = view->seats.getPlayerByID(move.playerID))
        author->setTimeSecs(0);

    // The middle of the author's card in its row, as a point of the board: the corner for a
    // player without a card.
    const QPointF origin = view->seats.cardPlace(move.playerID).center();
    // The word is announced at once, and only the laying waits: 600 ms after a zoom, otherwise 0.
    // `origin` is captured by value, so the flight starts from where the card was when the command
    // came.
    view->tiles.expectWord(move.word);
    view->timers.after(wasZoomedIn ? ZOOM_OUT_WAIT : 0ms,
                       [this, origin] { view->tiles.layExpected(FLIGHT, origin); });
}

void CommandHandler::updateBoardNow(const UpdateBoard& update)
{
    for (const LetterVO& letter : update.fixedTiles)
        view->tiles.updateJoker(letter);
}

void CommandHandler::boardResetResponseNow(const BoardResetResponse& reset)
{
    // Raised before any letters change. Nothing in this method lowers it again.
    view->restoring = true;
    view->history.replace(reset.historyWords);
    // An empty hand in the reply leaves the rack as it is.
    if (!reset.myLetters.isEmpty())
        view->tiles.setPlrLetters(reset.myLetters, true, SHORT_SLIDE);
    // The move in progress belongs to the old board, so it is given up before the new letters are
    // set.
    view->moves.abandon();
    view->tiles.setBoardLetters(reset.boardLetters);
}

void CommandHandler::bagJokerResp(const BagJokerResponse& response)
{
    view->extras.setBagLetters(Payloads::readLetters(response.bagLetters));
    view->panels.setShowBag(true);
}

void CommandHandler::seeOthersJokerResp(const SeeOthersJokerResponse& response)
{
    if (response.errorCode != 0)
        return;
    QList<PlayerVO*> shown;
    for (const int id : response.letters.keys()) {
        // A player without a seat at this table is left out, and the rest are still shown.
        if (PlayerVO* seat = view->seats.getPlayerByID(id)) {
            seat->setLetters(Payloads::readLetters(*response.letters.get(id)));
            shown.append(seat);
        }
    }
    // The keys come in the map's order, so the players are put into seat order before they are
    // shown.
    std::ranges::sort(shown, {}, &PlayerVO::order);
    view->extras.setJokerPlayerHolder(shown);
    view->panels.setShowOthers(true);
}

// Looks for a fixed joker on the board whose letter is also in the hand as a real tile: a joker
// standing for E and an E on the rack give the hint. If several match, the last one names the
// letter.
void CommandHandler::hintAtJoker()
{
    const QList<RepoLetter*> hand = view->tiles.rack.getRepository();
    QString letter;
    for (const Letter* joker : view->tiles.board.getJokers()) {
        const auto replacesIt = [&](const Letter* tile) {
            return !tile->isJoker() && tile->character() == joker->character();
        };
        if (joker->fixed() && std::ranges::any_of(hand, replacesIt))
            letter = joker->character();
    }
    // The exchange runs only when a letter was found, so a search without a match does not use up
    // the single hint.
    if (letter.isEmpty() || std::exchange(view->jokerAlerted, true))
        return;
    view->owner.showAlert(
        Texts::Get("You have") + ' ' + letter + ' '
        + Texts::Get("and you can swap the joker letter by dragging the letter over it"));
}

void CommandHandler::alertOn(quint32 errorCode,
                             std::initializer_list<std::pair<int, const char*>> texts)
{
    for (const auto& [code, text] : texts) {
        // Compares by value across signedness: a listed -1 would not match 4294967295, as it would
        // with ==.
        if (std::cmp_equal(code, errorCode))
            view->owner.showAlert(Texts::Get(text));
    }
}
