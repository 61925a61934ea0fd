/*
 * Checks what a player can ask for besides placing a word: drawing, swapping, replacing a joker,
 * searching, looking at tiles and having a word described. playTwo() seats a second person instead
 * of a robot, so nothing moves between two requests. An answer is checked by its code, and a
 * refused swap or joker replacement also by a saved state that has not changed.
 */
#include "HostTest.h"

#include "Config.h"

namespace {

constexpr bool byKind = true;

class SideRequestsTest : public TinyHostTest {
protected:
    void playTwo(const QString& hand, const QString& bag, bool bags = false,
                 const Letters& board = {})
    {
        play({{hand, "AE"},
              board,
              bag,
              {.isPassToPlayer = true, .vowelConsonantBagsEnabled = bags}});
    }

    // A joker shows as a space here, but as ? in hand().
    QString bag() const { return Matrix::wordToString(host->state().bag.tiles()); }
};

TEST_F(SideRequestsTest, Draws)
{
    // A full hand of seven is reported ahead of the empty bag. With separate bags the joker counts
    // as a consonant: asking for a vowel finds none in N?, and asking for a consonant takes the
    // joker out of EEEE?. Each successful draw has only one kind of tile to choose from, so the
    // bag's order does not matter.
    const struct {
        QString hand;
        QString bag;
        bool bags;
        const char* request;
        int code;
        QString after;
    } cases[] = {
        {"AAAAAAA", "", byKind, "{}", 21, "AAAAAAA"},
        {"A", "", byKind, "{}", 23, "A"},
        {"A", "N?", byKind, "{'isVowel': true}", 23, "A"},
        {"A", "NNNNE?", byKind, "{'isVowel': true}", 0, "AE"},
        {"A", "EEEE?", byKind, "{'isVowel': false}", 0, "A?"},
        {"A", "E", byKind, "{}", 0, "AE"},
        {"A", "N", !byKind, "{'isVowel': true}", 0, "AN"},
    };
    for (const auto& each : cases) {
        playTwo(each.hand, each.bag, each.bags);
        send("letter_request", json(each.request));
        EXPECT_EQ(last("letter_response")["errorCode"], each.code) << qPrintable(each.bag);
        EXPECT_EQ(hand(), each.after);
        EXPECT_EQ(count("update_bag_tiles"), each.code == 0 ? 1 : 0);
    }
}

TEST_F(SideRequestsTest, ARefusedSwapHandsTheTileBack)
{
    // The A needs a vowel and the bag has only N; believing the false letterIsVowel would let that
    // swap through. Player 10 does hold an A, so the 25 comes from the turn and wins over the
    // empty bag's 24.
    const struct {
        const char* what;
        QString bag;
        int player;
        QString letter;
        int code;
    } cases[] = {
        {"empty bag", "", 9, "A", 24},
        {"no vowel, whatever the request calls it", "N", 9, "A", 24},
        {"not on turn, which weighs more", "", 10, "A", 25},
        {"not held", "E", 9, "Z", 25},
    };
    for (const auto& each : cases) {
        playTwo("AT", each.bag, byKind);
        const auto before = host->save();
        QJsonObject tile{
            {"letterChar", each.letter}, {"letterPoints", 1}, {"letterIsVowel", false}};
        send("swap_request", tile, each.player);
        // The answer repeats the request's own fields, the wrong letterIsVowel included, and adds
        // the code.
        tile.insert("errorCode", each.code);
        EXPECT_EQ(last("swap_response"), tile) << each.what;
        EXPECT_EQ(host->save(), before) << each.what;
    }
    heard();
    send("swap_request", {{"letterPoints", 1}});
    EXPECT_EQ(heard(), "");
}

TEST_F(SideRequestsTest, ASwapReturnsTheHandsOwnTileAndCostsTheTurnsWord)
{
    playTwo("ATQ?", "N");
    // The claimed 99 points are dropped: the bag receives a plain Q, and the hand gets the N.
    send("swap_request", json("{'letterChar': 'Q', 'letterPoints': 99, 'letterIsVowel': true}"));
    EXPECT_EQ(heard(), "turn_skipped swap_response");
    EXPECT_EQ(host->state().bag.tiles(), tilesOf("Q"));
    // No letter and zero points name the joker, whose swap brings the Q back. The turn's word is
    // already lost, so turn_skipped is not repeated.
    send("swap_request", json("{'letterChar': '', 'letterPoints': 0}"));
    EXPECT_EQ(heard(), "swap_response");
    EXPECT_EQ(bag(), " ");
    EXPECT_EQ(hand(), "ATNQ");

    EXPECT_EQ(submit(across(7, 7, "AT")), 39);
    // Both players pass, and player 9's new turn allows words again.
    submit({});
    submit({});
    EXPECT_EQ(submit(across(7, 7, "AT")), 0);
}

TEST_F(SideRequestsTest, JokerReplacement)
{
    const auto replace = [&](int x, const QString& letter, int points, int player = 9) {
        send("replace_joker_request",
             {{"jokerXIndex", x},
              {"jokerYIndex", 7},
              {"replacementCharacter", letter},
              {"replacementPoints", points}},
             player);
        return last("replace_joker_response")["errorCode"].toInt(-1);
    };
    // The c and the a are jokers at x 6 and 7; the T at x 8 is a real tile.
    playTwo("CCTS?", "N", !byKind, across(6, 7, "caT"));
    const auto before = host->save();
    EXPECT_EQ(replace(5, "C", 3), 34);
    EXPECT_EQ(replace(15, "C", 3), 34);
    EXPECT_EQ(replace(6, "T", 1), 35);
    EXPECT_EQ(replace(8, "T", 1), 35) << "no joker";
    EXPECT_EQ(replace(7, "A", 1), 35) << "not held";
    EXPECT_EQ(replace(7, "A", 0), 35) << "another joker";
    EXPECT_EQ(replace(7, "A", 1, 10), 26);
    EXPECT_EQ(host->save(), before);

    // The letter is trimmed and the 99 ignored. One C leaves the hand, and the freed joker joins
    // its end.
    EXPECT_EQ(replace(6, " C ", 99), 0);
    EXPECT_EQ(hand(), "CTS??");
    EXPECT_EQ(replace(6, "C", 3), 35);
    EXPECT_EQ(count("update_joker"), 0);
    // In CATS the exchanged C now counts 3, while the a is still a joker and counts 0.
    submit(across(9, 7, "S"));
    EXPECT_EQ(host->getPlayerByID(9)->points, 3 + 0 + 1 + 1);
}

TEST_F(SideRequestsTest, SearchExtrasAndUnknownNames)
{
    play({.hands = {"A", "Z"}, .bag = "N?"});
    send("search_dictionary_request", {{"searchString", "Co"}});
    // Words that begin with the text stand before the dashes, words that only contain it after
    // them, and case does not matter.
    EXPECT_EQ(last("search_dictionary_response")["matchesList"],
              QJsonArray({"cot", "coats", "---------------------------", "taco", "tacos"}));
    send("bag_joker_request");
    EXPECT_EQ(last("bag_joker_response")["bagLetters"], Payloads::handLetters(tilesOf("N?")));
    send("see_others_request");
    EXPECT_EQ(last("see_others_response")["letters"],
              QJsonObject({{"9", Payloads::handLetters(tilesOf("A"))},
                           {"-1", Payloads::handLetters(tilesOf("Z"))}}));
    heard();
    send("room_message", {{"message", "hello"}});
    send("letters_list", {}, 77);
    EXPECT_EQ(heard(), "");
}

TEST_F(SideRequestsTest, ADescriptionComesFromTheWeb)
{
    play({});
    send("word_description_request", {{"word", "Ä/?#"}});
    // The Ä goes out as its two UTF-8 bytes. The /, ? and # are escaped, since they would
    // otherwise split the path or end it.
    EXPECT_EQ(web.requests.last().url,
              Config::WORD_DESCRIPTION_REQUEST.url() + "/lang/en/word/%C3%84%2F%3F%23");
    web.fail(500);
    EXPECT_EQ(heard(), "");
    send("word_description_request", {{"word", "CAT"}});
    web.reply("a feline");
    EXPECT_EQ(last("word_description_response"),
              json("{'errorCode': 0, 'word': 'CAT', 'description': 'a feline'}"));
}

} // namespace
