/*
 * Checks the tile sets and how a submitted word is judged and scored. The tests of moves open a
 * turn with play(), submit tiles against a known board and hand, and compare the answer, the saved
 * state or the history. The fixture's tiny list decides what counts as a word, and the centre of
 * the board lies at x 7, y 7.
 */
#include "HostTest.h"

namespace {

using RulesTest = TinyHostTest;

TEST_F(RulesTest, LetterSetsAddUp)
{
    const std::tuple<const char*, int, int, int, int> sets[] = {
        {"en", 26, 100, 42, 187}, {"de", 29, 108, 50, 243}, {"fr", 26, 107, 44, 218},
        {"it", 21, 93, 42, 150},  {"es", 27, 102, 42, 203}, {"bg", 30, 102, 39, 231},
        {"ru", 32, 111, 51, 256},
    };
    for (const auto& [lang, letters, tiles, vowels, points] : sets) {
        const Bag bag(LetterSet::of(lang).tiles());
        int sum = 0;
        for (const LetterVO& tile : bag.tiles())
            sum += tile.points;
        // The alphabet has one entry more than the letters counted here: 27 for English gives the
        // 26 in the table.
        EXPECT_EQ(std::tuple(LetterSet::of(lang).alphabet().size() - 1, bag.getNumLetters(),
                             bag.getNumLetters(Bag::Kind::Vowel), sum),
                  std::tuple(letters, tiles, vowels, points))
            << lang;
    }
}

TEST_F(RulesTest, ARefusedMoveChangesNothing)
{
    const Letters cat = across(6, 7, "CAT");
    // The default hand is CATSOX?, so TAT lacks a second T and caT a second joker. CAT fills x 6
    // to 8 of row 7; OX beneath its A and T is a word, but the columns then read AO and TX, which
    // are not.
    const struct {
        const char* what;
        Letters board;
        Letters move;
        int code;
    } refusals[] = {
        {"occupied", cat, down(8, 7, "TO"), 27},
        {"off the board", cat, across(14, 7, "AT"), 27},
        {"above the board", cat, down(7, -1, "AT"), 27},
        {"two on a square", cat, across(9, 7, "S") + across(9, 7, "O"), 27},
        {"not held", {}, across(6, 7, "DOG"), 27},
        {"held once", {}, across(6, 7, "TAT"), 27},
        {"one joker", {}, across(6, 7, "caT"), 27},
        {"joker without a letter", {}, across(6, 7, "C?T"), 27},
        {"joker of another alphabet", {}, across(6, 7, "CяT"), 27},
        {"bent", {}, across(7, 7, "AT") + across(7, 8, "O"), 28},
        {"gap", {}, across(6, 7, "CA.T"), 33},
        {"off the centre", {}, across(0, 0, "CAT"), 32},
        {"touches nothing", cat, across(0, 0, "AT"), 33},
        {"no word", {}, across(7, 7, "TC"), 30},
        {"one letter", {}, across(7, 7, "A"), 30},
        {"bad cross word", cat, across(7, 8, "OX"), 30},
    };
    for (const auto& each : refusals) {
        play({.board = each.board});
        const auto before = host->save();
        EXPECT_EQ(submit(each.move), each.code) << each.what;
        // The whole saved state is compared, so a refusal that kept a tile or changed the turn
        // would show.
        EXPECT_EQ(host->save(), before) << each.what;
    }
}

TEST_F(RulesTest, Scores)
{
    const Letters cat = across(6, 7, "CAT");
    // With C 3, X 8 and the other letters 1, CAT is 5 * 2 = 10 on the centre. The T that completes
    // both CAT and AT doubles each: 5 * 2 + 2 * 2 = 14. TOXCASt is 15 with its joker at 0, the A
    // on a double letter makes it 16, the centre doubles that, and playing all seven tiles adds
    // 50.
    const struct {
        const char* what;
        Letters board;
        Letters move;
        const char* word;
        int points;
    } moves[] = {
        {"the centre doubles", {}, cat, "CAT", 10},
        {"but only once", cat, across(9, 7, "S"), "CATS", 6},
        {"a joker is worth nothing", {}, across(6, 7, "cAT"), "CAT", 4},
        {"one tile, down only", cat, down(8, 8, "O"), "TO", 3},
        {"round a tile", cat, down(7, 6, "T.X"), "TAX", 10},
        {"a letter bonus counts in both words", cat, across(7, 8, "TO"), "TO", 3 + 2 + 3},
        {"so does a word bonus", across(2, 4, "CA") + down(4, 3, "A"), down(4, 4, "T"), "CAT", 14},
        {"triple letter", down(5, 4, "O"), down(5, 5, "X"), "OX", 25},
        {"triple word", down(14, 13, "O"), down(14, 14, "X"), "OX", 27},
        {"the whole hand", {}, across(7, 7, "TOXCASt"), "TOXCAST", 16 * 2 + 50},
    };
    for (const auto& each : moves) {
        play({.board = each.board});
        EXPECT_EQ(submit(each.move), 0) << each.what;
        // An accepted word enters the history only after this pause.
        clock.advance(2500ms);
        EXPECT_EQ(last("update_history"), QJsonObject({{"playerID", 9},
                                                       {"wordString", each.word},
                                                       {"wordPoints", each.points},
                                                       {"totalPoints", each.points}}))
            << each.what;
    }
}

TEST_F(RulesTest, TheAnswerSortsTheWordsIntoGoodAndBad)
{
    play({.board = across(6, 7, "CAT")});
    // The S is sent last but lies left of OX. The row reads SOX, column 7 reads AS and column 8
    // reads TO; only TO is in the list.
    EXPECT_EQ(submit(across(8, 8, "OX") + across(7, 8, "S")), 30);
    const QJsonObject answer = last("submit_word_response");
    EXPECT_EQ(answer["errorWords"], Payloads::boardLetters(across(7, 8, "SOX") + down(7, 7, "AS")));
    EXPECT_EQ(answer["successWords"], Payloads::boardLetters(down(8, 7, "TO")));
}

TEST_F(RulesTest, OnlyLettersAndSquaresAreBelieved)
{
    play({});
    // The claimed 99 and -5 points are dropped, but zero points mark a joker. The A is therefore
    // paid for with the joker, and the hand keeps its own A and draws three N.
    EXPECT_EQ(submit({{"T", 99, true, 8, 7}, {"C", -5, true, 6, 7}, {"A", 0, true, 7, 7}}), 0);
    EXPECT_EQ(last("submit_word_response")["successWords"],
              Payloads::boardLetters(across(6, 7, "CaT")));
    EXPECT_EQ(hand(), "ASOXNNN");
}

TEST_F(RulesTest, MalformedWordsAreNeitherMovesNorPasses)
{
    play({});
    // 4294967303 is 2^32 + 7 and would turn into column 7 if cut to 32 bits. An empty list is a
    // pass, so an empty object must not be taken for one.
    for (const char* request :
         {"{'word': 'CAT'}", "{'word': {}}", "{'word': [null]}", "{'word': [[], 7]}",
          "{'word': [{'character': 'A', 'points': 1}]}",
          "{'word': [{'character': 'A', 'points': 1, 'xIndex': 4294967303, 'yIndex': 7}]}",
          "{'word': [{'character': 'A', 'points': 1e300, 'xIndex': -1e300, 'yIndex': 'nan'}]}",
          "{'word': [{'character': 'AT', 'points': 0, 'xIndex': 7, 'yIndex': 7}]}"}) {
        send("submit_word_request", json(request));
        // A pass would add update_history to this.
        EXPECT_EQ(heard(), "submit_word_response") << request;
        EXPECT_EQ(last("submit_word_response")["errorCode"], 27) << request;
    }
}

} // namespace
