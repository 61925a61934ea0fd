/*
 * Checks the moves that AI2 picks in two ways: on small boards with answers worked out by hand,
 * and against plainSearch() in games on real word lists. In the games both searches get the same
 * trie, board, hand and level, and one seed gives both the same random length for the easy level.
 * Each move found is laid on the matrix, so later turns search a fuller board.
 */
#include "PlainSearch.h"
#include "controller/server/Bag.h"
#include "controller/server/Matrix.h"
#include "controller/server/WordList.h"
#include "support/Support.h"
#include "support/Tiles.h"

// GoogleTest finds this through the type of its argument, so it has to stand outside the unnamed
// namespace.
void PrintTo(const AIResult& result, std::ostream* out)
{
    *out << qPrintable(result.word) << " at " << result.colIndex << "," << result.rowIndex
         << (result.Hpos ? " across for " : " down for ") << result.pointsTotal;
}

namespace {

using AI2Test = PlatformTest;

TEST_F(AI2Test, FindsTheMovesWorkedOutByHand)
{
    const struct {
        const char* what;
        QString words;
        // The cases about the edges also lay a Q at 7,7: with that square empty, the move would be
        // searched for as an opening.
        Letters board;
        QString hand;
        int level;
        // Empty when there is no move to find. RETAINS as an opening has seven tiles of 1 point
        // and 50 on top, so 57, and starts at 7 - 3.5, cut to 3. TAX through the A of CAT starts
        // at 6 and brings 1 + 1 + 8 = 10, or 9 when that A is a joker.
        std::optional<AIResult> move;
    } cases[] = {
        {"two letters", "at", {}, "TA", 0, {{6, 7, "AT", false, 2}}},
        {"a tie goes by hand order", "at ta", {}, "TA", 0, {{6, 7, "TA", false, 2}}},
        {"easy knows five letters", "train retains", {}, "RETAINS", 0, {{4, 7, "TRAIN", false, 5}}},
        {"a long word", "train retains", {}, "RETAINS", 1, {{3, 7, "RETAINS", false, 57}}},
        {"each has its own 50",
         "retainz retains",
         {},
         "RETAINZS",
         2,
         {{3, 7, "RETAINZ", false, 66}}},
        {"no jokers", "cat", {}, "C?T", 2, std::nullopt},
        {"through a tile", "tax", across(6, 7, "CAT"), "XT", 2, {{6, 7, "TAX", false, 10}}},
        {"through a joker", "tax", across(6, 7, "CaT"), "XT", 2, {{6, 7, "TAX", false, 9}}},
        {"never lengthens a word", "cats", across(6, 7, "CAT"), "S", 2, std::nullopt},
        {"never in the first column", "ox", down(7, 7, "Q") + down(1, 3, "XQ"), "O", 2,
         std::nullopt},
        {"but in the first row",
         "ox",
         down(7, 7, "Q") + across(3, 1, "XQ"),
         "O",
         2,
         {{0, 3, "OX", false, 9}}},
    };
    for (const auto& each : cases) {
        WordTrie trie;
        for (const QString& word : each.words.split(' '))
            trie.insertWord(word);
        Matrix matrix;
        matrix.submitWord(each.board);
        EXPECT_EQ(AI2(trie, matrix.getMatrix(), tilesOf(each.hand), each.level).calculateResults(),
                  each.move)
            << each.what;
    }
}

class AI2GamesTest : public PlatformTest, public testing::WithParamInterface<const char*> {};

TEST_P(AI2GamesTest, PlaysExactlyLikeThePlainSearch)
{
    const WordList::Shared words = WordList::read(WordList::pathOf(GetParam()));
    ASSERT_TRUE(words);
    const LetterSet& set = LetterSet::of(GetParam());
    Random seeds(7);
    int moves = 0;

    for (const int handSize : {7, 10, 13}) {
        for (const int level : {AI2::Easy, AI2::Medium, AI2::Hard}) {
            Matrix matrix;
            for (int turn = 0; turn < 20; ++turn) {
                // Each turn draws from a new full bag, so the tiles on the board do not run it
                // down.
                const Letters hand = Bag(set.tiles()).pullNLetters(handSize, Bag::Kind::Any);
                const int seed = seeds.between(0, 1 << 30);
                // Seeded right before the search, so that its draw for the easy level equals
                // Random(seed).between(3, 5) below.
                random.seed(seed);
                const auto move =
                    AI2(words->trie(), matrix.getMatrix(), hand, level).calculateResults();
                ASSERT_EQ(move, plainSearch(words->trie(), matrix.getMatrix(), hand, level,
                                            Random(seed).between(3, 5)))
                    << "level " << level << ", hand " << qPrintable(Matrix::wordToString(hand));
                if (!move)
                    continue;
                Letters tiles = matrix.resultToWord(set, *move);
                if (++moves % 3 == 0)
                    tiles.last().points = 0; // As if a human had laid a joker.
                matrix.submitWord(tiles);
            }
        }
    }
    // Equal answers show little when both are empty. Of the 3 * 3 * 20 = 180 turns, more than 100
    // must have found a move.
    EXPECT_GT(moves, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, AI2GamesTest,
                         testing::Values("en", "de", "fr", "it", "es", "bg", "ru"));

} // namespace
