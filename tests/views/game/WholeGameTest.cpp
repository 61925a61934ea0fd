/*
 * Plays games through the screen and checks the tiles shown there against the host's own state. On
 * the player's turn findMove asks the solver for a word, takeTurn lays and confirms it, and
 * expectTheHostsTiles compares hand and board. playToTheEnd repeats this until the winners are
 * listed. Monkey builds on the same steps but mixes them with random touches and jumps of the
 * clock, drawn from a seed so that a run can be repeated.
 */
#include "controller/server/WordList.h"
#include "solver/newai/AI2.h"
#include "views/support/TableTest.h"

namespace {

class WholeGame : public TableTest {
protected:
    // Read from the host and not from the screen. It needs a match under way, because the player
    // that it looks up is dereferenced.
    const ServerPlayer& self() const { return *hostState().getPlayerByID(Match::selfID()); }

    /// What a robot would lay with this hand. A joker stands in for its first tile.
    Letters findMove() const
    {
        const GameState& game = hostState();
        const auto found =
            AI2(m_words->trie(), game.matrix.getMatrix(), self().currentLetters, AI2::Medium)
                .calculateResults();
        // An empty result stands for "no move", on which takeTurn passes.
        Letters move = found ? game.matrix.resultToWord(game.letterSet(), *found) : Letters();
        // Zero points mark the first tile as the one that the joker replaces, which is why
        // takeTurn answers the joker picker with the first letter.
        if (found && self().findLetter({}))
            move.first().points = 0;
        return move;
    }

    void takeTurn()
    {
        if (shows("alert"))
            tap("alertBtn");
        const Letters move = findMove();
        lay(move);
        tap(move.isEmpty() ? "passButton" : "enterButton");
        if (shows("jokerPicker"))
            tap("joker_" + move.first().character);
        // A tile still loose here means that the move was not accepted, and the status line is
        // printed to tell why.
        ASSERT_FALSE(table().tiles.board.hasPlacedTiles()) << qPrintable(textOf("status"));
    }

    void expectTheHostsTiles() const
    {
        QString shownHand = rack().remove('.');
        QStringList shownBoard;
        // A loose tile, marked by a final '*', is on the board on screen but still in the hand for
        // the host. "T@5,7*" therefore goes back to the hand as T, and "t@5,7*", a joker in use,
        // as '?'.
        for (const QString& tile : board().split(' ', Qt::SkipEmptyParts)) {
            if (tile.endsWith('*'))
                shownHand += tile[0].isUpper() ? tile[0] : '?';
            else
                shownBoard.append(tile);
        }

        QString hand;
        for (const LetterVO& tile : self().currentLetters)
            hand += tile.isJoker() ? "?" : tile.character;
        QStringList committed;
        // Built column by column and with jokers in lower case, to match the text that board()
        // gives.
        for (const auto& column : hostState().matrix.getMatrix()) {
            for (const std::optional<LetterVO>& tile : column) {
                if (tile) {
                    const QString letter =
                        tile->isJoker() ? tile->character.toLower() : tile->character;
                    committed.append(
                        QString("%1@%2,%3").arg(letter).arg(tile->xIndex).arg(tile->yIndex));
                }
            }
        }
        // The hand is compared in any order, since the rack may be arranged differently, but the
        // board must agree tile by tile.
        ASSERT_TRUE(std::ranges::is_permutation(shownHand, hand))
            << qPrintable(shownHand + " " + hand);
        ASSERT_EQ(shownBoard.join(' '), committed.join(' '));
    }

    void playToTheEnd()
    {
        for (int step = 0; !shows("gameOverPanel"); ++step) {
            // Stops a game that no longer gets anywhere. The checks below are wrapped because a
            // failed ASSERT in a helper ends just that helper.
            ASSERT_LT(step, 1000);
            if (item("passButton").isEnabled()) {
                advance(700ms);
                ASSERT_NO_FATAL_FAILURE(expectTheHostsTiles());
                ASSERT_NO_FATAL_FAILURE(takeTurn());
            } else {
                advance(2600ms);
            }
        }
        EXPECT_GT(hostState().numRounds, 10);

        std::vector<ServerPlayer> places = hostState().players;
        // Highest score first. The stable sort leaves tied players in seating order: 80, 95, 80
        // becomes 95, then the first 80, then the second.
        std::ranges::stable_sort(places, std::greater(), &ServerPlayer::points);
        QStringList rows;
        for (const ServerPlayer& player : places)
            rows << player.nickname << QString("%1 points").arg(player.points);
        EXPECT_EQ(textsIn("winnerRow"), rows.join('|'));

        tap("lobbyButton");
        EXPECT_EQ(screen(), "InitView");
    }

private:
    WordList::Shared m_words = WordList::read(WordList::pathOf("en"));
};

TEST_F(WholeGame, SoloWithTheMouse)
{
    open(Screen::SoloView);
    type("playerName", "Ann");
    tap("startBtn");
    EXPECT_EQ(textsIn("name"), "Ann|Robot 1");
    playToTheEnd();
}

TEST_F(WholeGame, PassToPlayForThreeByTouch)
{
    // Makes the taps come from finger 0 instead of the mouse.
    pointer = 0;
    settings.values = {{"numPlayers", 1}, {"numTiles", 9}};
    open(Screen::PassToPlayView);
    tap("startBtn");
    playToTheEnd();
}

/// Three fingers and a clock at random, with a sound word now and then to keep the game going.
class Monkey : public WholeGame, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to count - 1, so count must be at least 1. Callers with a list check first that it
    // is not empty.
    int pick(int count) { return m_chance.between(0, count - 1); }

    QPoint anyPoint()
    {
        const QList<Letter*> jokers = table().tiles.board.getJokers();
        const QList<Letter*> placed = table().tiles.board.getPlacedLetters();
        const auto onOneOf = [this](const QList<Letter*>& tiles) {
            return squarePoint(tiles[pick(static_cast<int>(tiles.size()))]->currentBoardIndexes());
        };
        // Four of twelve draws aim at the rack, two at a placed tile, one at a joker and one at
        // the bag. A draw whose tiles are missing falls through: 5 with nothing placed tries the
        // jokers, and without those any free point.
        const int kind = pick(12);
        if (kind < 4)
            return slotPoint(pick(table().match.numTiles()));
        if (kind < 6 && !placed.isEmpty())
            return onOneOf(placed);
        if (kind < 7 && !jokers.isEmpty())
            return onOneOf(jokers);
        if (kind == 7)
            return pointOf(item("repoButton"));
        // Clear of the menu, which would only lead out of the game.
        return {pick(540), 150 + pick(690)};
    }

    void moveAFinger()
    {
        // Finger 0 is favoured: it gets 2/3 + 1/9 = 7/9 of the draws, and fingers 1 and 2 get 1/9
        // each.
        const int finger = pick(3) == 0 ? pick(3) : 0;
        QPoint point = anyPoint();
        point = {std::clamp(point.x(), 1, 539), std::clamp(point.y(), 1, 959)};
        // A new touch on the menu button is dropped, but a finger that is already down may still
        // slide over it or lift there.
        if (!m_down.contains(finger)
            && item("menuButton").contains(item("menuButton").mapFromScene(point)))
            return;
        // m_down mirrors the fingers on the screen, so it changes together with the touch calls. A
        // finger that is down moves in one draw of three and otherwise lifts.
        if (!m_down.contains(finger)) {
            m_down.insert(finger);
            touchDown(point, finger);
        } else if (pick(3) == 0) {
            touchMove(point, finger);
        } else {
            m_down.remove(finger);
            touchUp(point, finger);
        }
    }

    void liftAll()
    {
        cancelTouches();
        m_down.clear();
    }

    void act()
    {
        // Out of 40 draws, 30 move a finger and 5 move the clock. The rarer kinds fall through
        // when their condition fails: 36 with no loose tile tries the bags and then a sound word.
        const int kind = pick(40);
        if (kind < 30) {
            moveAFinger();
        } else if (kind < 35) {
            advance(Milliseconds(pick(4) == 0 ? pick(20'000) : pick(1500)));
        } else if (kind < 36) {
            liftAll();
        } else if (kind < 37 && table().tiles.board.hasPlacedTiles()) {
            tap("enterButton");
        } else if (kind < 38 && shows("otherBags")) {
            tap(pick(2) == 0 ? "vowelsRepoButton" : "consonantRepoButton");
        } else if (item("passButton").isEnabled() && !shows("jokerPicker")) {
            liftAll();
            playSoundly();
        }
    }

    void playSoundly()
    {
        while (shows("alert"))
            tap("alertBtn");
        // Loose tiles go back first, because findMove works with the whole hand and lay needs
        // those tiles on the rack.
        table().tiles.resetPlacedLetters();
        for (int i = 0; i < 4; ++i) {
            table().moves.onVowelsBagClick();
            table().moves.onConsonantBagClick();
        }
        advance(600ms);
        // Checked again because the 600 ms may have ended the turn or raised an alert.
        if (item("passButton").isEnabled() && !shows("alert") && !self().skipThisTurn)
            takeTurn();
    }

private:
    Random m_chance{static_cast<std::uint64_t>(GetParam())};
    QSet<int> m_down;
};

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 6));

TEST_P(Monkey, CannotPartTheScreenFromTheHost)
{
    const int seed = GetParam();
    random.seed(seed);
    // Seeds 0 to 5 spread the settings: numTiles runs 7, 8, 9, 10, 7, 8, and the separate bags
    // come with seeds 2 and 5. Even seeds play solo and odd ones pass to play.
    settings.values = {{"numPlayers", seed % 3},
                       {"numTiles", 7 + seed % 4},
                       {"timeToThink", 1},
                       {"vowelConsonantBagsEnabled", seed % 3 == 2}};
    int words = 0;
    for (int step = 0; step < 800; ++step) {
        if (!app || hostState().phase == GameState::Phase::Over) {
            // The finished game's rounds are added before open replaces the state that holds them.
            words += app ? hostState().numRounds : 0;
            if (app)
                liftAll();
            open(seed % 2 == 0 ? Screen::SoloView : Screen::PassToPlayView);
            tap("startBtn");
            advance(1s);
        }
        act();
        // A robot's word is on its way to the screen for a moment.
        if (table().timers.size() == 0) {
            ASSERT_NO_FATAL_FAILURE(expectTheHostsTiles()) << "at step " << step;
        }
    }
    liftAll();
    EXPECT_FALSE(shows("draggedTile"));
    // Guards against a run in which the touches kept the game from moving on. The last game is
    // added here because the loop counts a game just when the next one begins.
    EXPECT_GT(words + hostState().numRounds, 3);
}

} // namespace
