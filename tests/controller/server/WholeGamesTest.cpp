/*
 * Plays four whole games per language against robots on a clock that the test moves by hand.
 * Before each step, the tiles in the bag, on the racks and on the board must add up to the
 * language's full set. A step then leaves and restores the game, plays the human's turn, or lets
 * the clock run on to the robots' work. The rack size grows from 7 to 10 over the four rounds,
 * while the number of players and the kind of bags vary with it.
 */
#include "HostTest.h"

#include "solver/newai/AI2.h"

namespace {

class WholeGamesTest : public HostTest, public testing::WithParamInterface<const char*> {
protected:
    /// Plays the human's turn as a robot would, and now and then swaps or lays a joker.
    void takeTurn()
    {
        const GameState& game = host->state();
        const ServerPlayer& player = *host->self();
        // Every third request is for a vowel, beginning with the first: with 7 tiles these are
        // requests 0, 3 and 6.
        for (int i = 0; i < game.options.numTiles && !game.options.autoWithdraw(); ++i)
            send("letter_request", {{"isVowel", i % 3 == 0}});

        const auto move =
            AI2(list->trie(), game.matrix.getMatrix(), player.currentLetters, AI2::Medium)
                .calculateResults();
        Letters tiles;
        // A draw of 0 throws a good move away, so that swaps also happen while words can still be
        // laid.
        if (move && random.between(0, 9) > 0) {
            tiles = game.matrix.resultToWord(game.letterSet(), *move);
            if (player.findLetter({}))
                tiles.first().points = 0;
        } else if (!player.currentLetters.isEmpty()) {
            const LetterVO tile = player.currentLetters.first();
            send("swap_request", {{"letterChar", tile.character}, {"letterPoints", tile.points}});
        }
        // After a swap, or with an empty rack, the list is still empty, and submitting it ends the
        // turn without a word.
        ASSERT_EQ(submit(tiles), 0);
    }

    static QStringList census(const Letters& tiles)
    {
        QStringList names;
        for (const LetterVO& tile : tiles)
            names.append(tile.isJoker() ? "?"
                                        : tile.character + QChar(tile.points + tile.isVowel * 64));
        // Sorting makes two censuses equal whatever order the tiles were collected in. A vowel
        // worth 1 point carries the character 1 + 64 = 65, so it differs from a consonant with the
        // same points.
        names.sort();
        return names;
    }

    Letters allTiles() const
    {
        Letters tiles = host->state().bag.tiles();
        for (const ServerPlayer& player : host->state().players)
            tiles += player.currentLetters;
        for (const auto& column : host->state().matrix.getMatrix()) {
            for (const auto& square : column) {
                if (square)
                    tiles.append(*square);
            }
        }
        return tiles;
    }

    WordList::Shared list = WordList::read(WordList::pathOf(GetParam()));
};

TEST_P(WholeGamesTest, EndWithEveryTileAccountedForHoweverOftenTheyAreLeft)
{
    ASSERT_TRUE(list);
    const QStringList fullSet = census(LetterSet::of(GetParam()).tiles());
    // The explicit hash seed of 0 gives each language the same games on every run.
    random.seed(qHash(QByteArray(GetParam()), 0));
    // Each resume reads the list again, so the games are left more often where it is short.
    const int stepsPerResume = GetParam() == QString("en") ? 4 : 60;

    for (int round = 0; round < 4; ++round) {
        create({.isPassToPlayer = round % 2 == 1,
                .numPlayers = 2 + round % 3,
                .lang = GetParam(),
                .numTiles = 7 + round,
                .vowelConsonantBagsEnabled = round >= 2,
                .robotLevel = random.between(0, 2)});
        host->startGame();
        clock.advance(300ms);

        for (int step = 0; !host->gameEnded(); ++step) {
            // A game that never ends fails here instead of hanging the test.
            ASSERT_LT(step, 5000);
            ASSERT_EQ(census(allTiles()), fullSet);
            if (const auto snapshot = host->save();
                snapshot && random.between(0, stepsPerResume) == 0) {
                host->leave();
                // Leaving must not change what was saved, or the restored game would differ from
                // the one left.
                ASSERT_EQ(host->save(), snapshot);
                restore(*snapshot);
                ASSERT_TRUE(failures.isEmpty());
            } else if (host->state().isOnTurn(*host->self())) {
                takeTurn();
            } else {
                ASSERT_TRUE(clock.step());
            }
        }
        EXPECT_EQ(count("game_over"), 1);
        EXPECT_GT(host->state().numRounds, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGamesTest,
                         testing::Values("en", "de", "fr", "it", "es", "bg", "ru"));

} // namespace
