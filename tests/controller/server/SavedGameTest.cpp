/*
 * Checks that a game comes back from its snapshot unchanged and that a damaged snapshot is
 * refused. The tests take a snapshot from snapshotOf() or host->save(), give it to a new host, and
 * compare what that host says and saves in turn. Between turns save() already describes the turn
 * to come, and it is empty once the game has ended. After a restore the clock has to move three
 * seconds before a turn opens.
 */
#include "HostTest.h"

using namespace testing;
using Failure = SinglePlayerController::Failure;

namespace {

using SavedGameTest = TinyHostTest;

/// `value` with what lies at a path such as "players/0/id" replaced.
QJsonValue with(const QJsonValue& value, const QString& path, const QJsonValue& replacement)
{
    // The end of the path; an empty path from the start replaces the whole value.
    if (path.isEmpty())
        return replacement;
    const QString key = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        list[key.toInt()] = with(value[key.toInt()], rest, replacement);
        return list;
    }
    QJsonObject object = value.toObject();
    // Inserting an undefined value removes the key, which is how a missing field is made.
    object.insert(key, with(value[key], rest, replacement));
    return object;
}

TEST_F(SavedGameTest, AResumeShowsThePositionAndGivesAFullTurn)
{
    play({.options = {.isPassToPlayer = true}});
    // C 3, the joker 0 and T 1, doubled by the centre, give the 8 points in the history below.
    submit(across(6, 7, "CaT"));
    clock.advance(2500ms);
    submit({});
    submit({});
    // Uses up 50 of the turn's 60 seconds; the resumed turn still gets all 60.
    clock.advance(50s);
    const QJsonObject snapshot = *host->save();
    EXPECT_EQ(snapshot.size(), 26);
    // The word covered the centre, whose entry is now null, while a square it did not touch keeps
    // its bonus.
    EXPECT_EQ(snapshot["bonusMatrix"][7][7], QJsonValue());
    EXPECT_EQ(snapshot["bonusMatrix"][1][5], "letterBy3");

    restore(snapshot);
    EXPECT_EQ(heard(), "players_info start deal_init_letters update_bag_tiles "
                       "update_players_points board_reset_response startGame");
    EXPECT_EQ(host->save(), snapshot);
    EXPECT_EQ(handedTo.last(), 10);
    const QJsonValue reset = last("board_reset_response");
    EXPECT_EQ(reset["myLetters"], Payloads::handLetters(tilesOf("DOGEEEE")));
    EXPECT_EQ(reset["boardLetters"].toArray().size(), 225);
    // The squares run column by column, 15 * x + y, so the C at x 6, y 7 is entry 97.
    EXPECT_EQ(reset["boardLetters"][15 * 6 + 7], Payloads::boardLetter(across(6, 7, "C")[0]));
    // The history is newest first: two passes followed the word, which makes it entry 2.
    EXPECT_EQ(reset["historyWords"][2],
              json("{'username': 'P0', 'word': 'CAT', 'points': 8, 'pointsTotal': 8}"));

    clock.advance(3s);
    EXPECT_EQ(heard(), "letters_list_response current_player_turn play playerTurn");
    EXPECT_EQ(last("letters_list_response")["letters"].toArray().size(), 27);
    EXPECT_EQ(last("current_player_turn"), json("{'playerID': 10, 'timeSecs': 60}"));
    EXPECT_EQ(host->save(), snapshot);
}

TEST_F(SavedGameTest, TheRobotsOfAResumeHearTheCountsButGetNoHand)
{
    struct RobotsEar : SinglePlayerController {
        using SinglePlayerController::SinglePlayerController;
        void handleCommandToRobot(int id, const QString& name) override
        {
            heard.append(QString::number(id) + ' ' + name);
        }
        QStringList heard;
    };
    const QJsonObject snapshot = snapshotOf({.hands = {"CATSOX?", "DOGEEEE", "QQQEEEE"}});
    RobotsEar resumed(GameOptions::fromSavedGame(snapshot), *this);
    resumed.restoreGame(snapshot);
    // The list is exact, so a hand sent to a robot would show up as an extra entry.
    EXPECT_THAT(resumed.heard, ElementsAre("-1 update_bag_tiles", "-2 update_bag_tiles",
                                           "-1 update_players_points", "-2 update_players_points",
                                           "-1 status", "-2 status"));
}

TEST_F(SavedGameTest, APlayersFlagsComeBackUntilTheirTurnOpens)
{
    const std::pair<const char*, bool ServerPlayer::*> flags[] = {
        {"skipThisTurn", &ServerPlayer::skipThisTurn},
        {"submitProcessing", &ServerPlayer::submitProcessing},
    };
    for (const auto& [flag, member] : flags) {
        SCOPED_TRACE(flag);
        QJsonObject snapshot = snapshotOf({});
        for (const QString seat : {"0", "1"})
            snapshot = with(snapshot, "players/" + seat + "/customData/" + flag, true).toObject();
        restore(snapshot);
        EXPECT_EQ(host->save(), snapshot);
        clock.advance(3s);
        // The answer 0 shows that the opening of the turn dropped player 9's flag. The robot's
        // flag stays up until its own turn, and must not keep it from moving then.
        EXPECT_EQ(submit(across(6, 7, "CAT")), 0);
        EXPECT_TRUE(host->getPlayerByID(-1)->*member);
        while (count("new_word") == 0)
            ASSERT_TRUE(clock.step()) << "the robot never moves";
    }
}

TEST_F(SavedGameTest, BetweenTurnsItSavesTheTurnToCome)
{
    for (const bool isPassToPlayer : {false, true}) {
        play({.hands = {"CATSOX?", "QQQEEEE"}, .options = {.isPassToPlayer = isPassToPlayer}});
        submit(across(6, 7, "CAT"));
        // Taken while the accepted word is still waiting out its 2500 ms.
        const auto afterWord = host->save();
        clock.advance(2500ms);
        EXPECT_EQ(afterWord, host->save());
    }

    play({.hands = {"A", "QQQEEEE"}});
    submit({});
    // The player's own pass is the first entry, the robot's the second.
    while (count("update_history") < 2)
        ASSERT_TRUE(clock.step());
    const auto afterRobotsPass = host->save();
    clock.advance(3s);
    EXPECT_EQ(afterRobotsPass, host->save());
    EXPECT_EQ(afterRobotsPass->value("currentPlayerID"), 9);
    EXPECT_EQ(afterRobotsPass->value("numPasses"), 2);
}

TEST_F(SavedGameTest, LeavingAfterTheLastMoveEndsTheGame)
{
    play({.hands = {"AT", "E"}, .bag = ""});
    submit(across(7, 7, "AT"));
    // Hand and bag are empty, but the end waits for the pause after a word. leave() cuts that
    // pause short and settles the game at once.
    EXPECT_FALSE(host->gameEnded());
    host->leave();
    EXPECT_TRUE(host->gameEnded());
    EXPECT_FALSE(host->save());
}

TEST_F(SavedGameTest, NoTurnOpensBeforeTheWordListIsThere)
{
    struct HeldTasks : Tasks {
        // Keeps the work instead of running it. Both functions are copied into release, since the
        // parameters are gone once start() has returned.
        void start(std::function<void()> work, std::function<void()> done) override
        {
            release = [=] { work(), done(); };
        }
        std::function<void()> release;
    };
    // Installed before restore(), so that the loading of the word list goes through it.
    Installed<HeldTasks> held;
    restore(snapshotOf({}));
    clock.advance(10min);
    EXPECT_EQ(count("current_player_turn"), 0);
    EXPECT_EQ(submit(across(6, 7, "CAT")), -1);

    held.release();
    // The usual three seconds passed long ago, so a short wait is enough.
    clock.advance(300ms);
    EXPECT_EQ(submit(across(6, 7, "CAT")), 0);
}

TEST_F(SavedGameTest, AGameWhoseListIsMissingIsKept)
{
    const QJsonObject snapshot = snapshotOf({});
    // Offers a German list only, while the snapshot is of an English game.
    const TinyWordList noEnglish("ja", "de");
    restore(snapshot);
    clock.advance(1h);
    EXPECT_THAT(failures, ElementsAre(Failure::UnreadableWordList));
    EXPECT_EQ(host->save(), snapshot);
}

TEST_F(SavedGameTest, ADamagedSnapshotIsRefusedInSilence)
{
    const QJsonObject sound = snapshotOf({.board = across(6, 7, "CAT")});
    const QJsonValue missing(QJsonValue::Undefined);
    // Each row damages one place of a sound snapshot. Some values are well formed but contradict
    // the rest: ID 9 already belongs to seat 0, and four passes are two full rounds of two
    // players, which would have ended the game.
    const std::pair<const char*, QJsonValue> damages[] = {
        {"", QJsonObject()},
        {"lang", "xx"},
        {"numPlayers", 3},
        {"numPlayers", 2'000'000'000},
        {"numTiles", 0},
        {"numTiles", "7"},
        {"timeToThink", -1},
        {"robotLevel", 3},
        {"isPassToPlayer", true},
        {"players/1", 5},
        {"players/1/id", 9},
        {"players/0/customData", missing},
        {"players/0/customData/points", 1e300},
        {"players/0/customData/skipThisTurn", 1},
        {"players/1/customData/submitProcessing", missing},
        {"players/0/customData/currentLetters/0", QJsonValue()},
        {"players/1/customData/currentLetters/0/character", ""},
        {"players/1/customData/currentLetters", Payloads::handLetters(tilesOf(QString(40, 'A')))},
        {"selfID", 4},
        {"bag", missing},
        {"bag/0/character", "Я"},
        {"bag/0/points", 0},
        {"randomPlayersOrder/1", 9},
        {"currentPlayerID", -1},
        {"currentPlayerIndex", 2},
        {"matrix/14", QJsonArray()},
        {"matrix/7/7/character", " "},
        {"matrix/7/7/xIndex", 99},
        {"bonusMatrix/0/0", "wordBy9"},
        {"numRounds", 0},
        {"numPasses", 4},
        {"history", QJsonArray{1}},
    };
    for (const auto& [path, value] : damages) {
        // create() leaves the failures of earlier rows in place, and each row expects exactly one.
        failures.clear();
        restore(with(sound, path, value).toObject());
        send("submit_word_request");
        // Gives a timer that was started in spite of the refusal time to speak.
        clock.advance(1min);
        EXPECT_THAT(failures, ElementsAre(Failure::DamagedSnapshot)) << path;
        EXPECT_EQ(heard(), "") << path;
        EXPECT_FALSE(host->save()) << path;
    }
}

} // namespace
