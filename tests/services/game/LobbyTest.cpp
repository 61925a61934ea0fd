/*
 * Checks the life of a table up to the start of its game: its options, the list, joining,
 * passwords, ids and seats. Most tests speak to the server through create and join, which return
 * the errorCode of the answer, 0 for success. The password timing is tried on a Table directly,
 * and the tests on ids hold up or break the database's writer. Changes show up in the list sent to
 * others only after TableList::DELAY.
 */
#include "GameServerTest.h"
#include "support/TinyWordList.h"

#include <QSemaphore>

#include <atomic>

namespace {

using LobbyTest = GameServerTest;

TEST_F(LobbyTest, OptionsAreChecked)
{
    // Each change spoils one field of an otherwise valid request. 4294967303 is 2^32 + 7 and would
    // pass as 7 tiles if it were cut to 32 bits.
    for (const char* change :
         {"{'numPlayers': 1}", "{'numPlayers': 5}", "{'numPlayers': 2.5}", "{'numRobots': 1}",
          "{'gameType': 'chess'}", "{'lang': '../en'}", "{'boardType': 'round'}", "{'numTiles': 6}",
          "{'numTiles': 11}", "{'numTiles': 4294967303}", "{'timeToThink': 29}",
          "{'timeToThink': 1e9}"})
        EXPECT_EQ(create(anna(), json(change)), 16) << change;
    EXPECT_EQ(create(anna(), {{"password", QString(1000, 'x')}}), 16);

    const TinyWordList onlyEnglish("at");
    // The language itself is a valid option, so the answer differs from the 16 of a bad one: what
    // is lacking is its word list.
    EXPECT_EQ(create(anna(), {{"lang", "ru"}}), 21);
    EXPECT_TRUE(tablesOf(anna()).isEmpty());
}

TEST_F(LobbyTest, ChangesReachTheListTogether)
{
    tablesOf(cleo());
    create(anna(), json("{'numPlayers': 3, 'password': 'sesame', 'numTiles': 9,"
                        "'dictionaryUseEnabled': false}"));
    join(bert(), anna().roomID, "sesame");
    // The creation and Bert's joining both fall within the delay. Cleo hears nothing yet and then
    // gets one list that already shows two players.
    EXPECT_EQ(cleo().drain(), "");
    pass(TableList::DELAY);
    QJsonObject row = cleo().take("tables")["tables"].toArray().at(0).toObject();
    EXPECT_EQ(cleo().drain(), "");
    // take removes the date, which differs from run to run, so that the rest of the row can be
    // compared as a whole.
    EXPECT_TRUE(row.take("dateCreated").isDouble());
    EXPECT_EQ(row, json("{'id': 1, 'creatorUsername': 'anna', 'maxPlayers': 3, 'numPlayers': 2,"
                        "'participantUsernames': ['anna', 'bert'], 'hasPassword': true,"
                        "'vip': false, 'credits': 0, 'numTiles': 9, 'timeToThink': 60,"
                        "'vowelConsonantBagsEnabled': false, 'tilesReplacementEnabled': true,"
                        "'jokerReplacementEnabled': true, 'dictionaryUseEnabled': false}"));

    EXPECT_EQ(join(anna(), 1, "", "unjoin"), 0);
    disconnect(bert());
    pass(TableList::DELAY);
    EXPECT_EQ(cleo().take("tables")["tables"], QJsonArray());
}

TEST_F(LobbyTest, JoiningIsRefusedWithTheReason)
{
    create(anna(), {{"password", "sesame"}});
    const int room = anna().roomID;
    EXPECT_EQ(join(anna(), room, "sesame"), 6);
    EXPECT_EQ(join(bert(), room, "Sesame"), 9);
    // 0x1p32 is 2^32. Cut to 32 bits, the sum would be the real room's id again.
    EXPECT_EQ(join(bert(), room + 0x1p32, "sesame"), 11);
    EXPECT_EQ(join(bert(), room, "sesame", "watch"), 16);
    EXPECT_EQ(join(bert(), room, "", "unjoin"), 10);

    // Sent by hand because join would take the response out, and here its order matters: the table
    // is now full, so the start is announced right behind it.
    bert().send("join table", {{"roomID", room}, {"action", "join"}, {"password", "sesame"}});
    EXPECT_EQ(bert().drain(), "join table response game starting");
    // The refusal changes with the stage: 8 while the full table waits for its players' screens,
    // 12 once both are ready.
    EXPECT_EQ(join(cleo(), room, "sesame"), 8);
    EXPECT_EQ(join(bert(), room, "", "unjoin"), 7);
    ready(anna());
    ready(bert());
    settle();
    EXPECT_EQ(join(cleo(), room, "sesame"), 12);
}

TEST_F(LobbyTest, PasswordGuessesComeSlowerAndSlower)
{
    Venue venue{store, {}};
    const TableSettings settings =
        *TableSettings::read(GameClient::tableRequest({{"password", "sesame"}}));
    for (const int perSecond : {2, 5, 9}) {
        // Without a server in between, no connection's allowance slows the guesses, and the
        // table's own brake is all that is measured.
        Table table(1, settings, venue, nullptr);
        int compared = 0;
        // Guesses come at an even pace. At 9 a second the step is 111 ms, which makes 136 guesses
        // in 15 s, of which at most 25 may be compared.
        const auto guessFor = [&](Milliseconds span) {
            for (Milliseconds spent = 0ms; spent < span; spent += 1000ms / perSecond) {
                compared += table.admit(2, "open") == Table::Admission::WrongPassword;
                clock.advance(1000ms / perSecond);
            }
        };
        guessFor(15s);
        EXPECT_LE(compared, 25) << perSecond << " a second";
        // An hour at 9 a second is over 32,000 guesses, yet the total may rise to no more than 30.
        // Guessing on steadily must not count as a pause that lets earlier guesses be forgotten.
        guessFor(1h);
        EXPECT_LE(compared, 30) << perSecond << " a second";
    }
}

TEST_F(LobbyTest, AFewTyposCostNothingAndGuessingIsForgotten)
{
    create(anna(), {{"password", "sesame"}, {"numPlayers", 4}});
    const int room = anna().roomID;
    const auto guessWrong = [&](int times) {
        for (int guess = 0; guess < times; ++guess)
            ASSERT_EQ(join(bert(), room, "open"), 9);
    };
    // The right password works straight after the last free guess. Leaving again empties the seat
    // for the next round.
    guessWrong(Table::FREE_GUESSES);
    EXPECT_EQ(join(bert(), room, "sesame"), 0);
    EXPECT_EQ(join(bert(), room, "", "unjoin"), 0);

    guessWrong(Table::FREE_GUESSES + 1);
    // Answer 9 also stands for a guess that comes too soon, so here even the right password gets
    // it.
    EXPECT_EQ(join(bert(), room, "sesame"), 9) << "too soon";
    EXPECT_EQ(join(cleo(), room, "sesame"), 0) << "others are not held up";
    pass(Table::FIRST_PAUSE);
    EXPECT_EQ(join(bert(), room, "sesame"), 0);
    EXPECT_EQ(join(bert(), room, "", "unjoin"), 0);

    guessWrong(Table::FREE_GUESSES + 2);
    // Once the guesses are forgotten, the full number is free again, and the right password
    // directly behind them is accepted.
    pass(2 * Table::FIRST_PAUSE + Table::GUESSES_FORGOTTEN);
    guessWrong(Table::FREE_GUESSES);
    EXPECT_EQ(join(bert(), room, "sesame"), 0);
}

TEST_F(LobbyTest, ANewTableDoesNotWaitForABusyDatabase)
{
    // This uses up as many ids as the lobby reserves at a time. A new table is a costly request,
    // so a second passes before every ninth to keep Anna within her connection's allowance.
    for (int table = 0; table < Lobby::RESERVED_IDS; ++table) {
        if (table % 9 == 8)
            pass(1s);
        ASSERT_EQ(create(anna()), 0);
    }
    pass(1s);
    store.database().transact([](Sql&) {}); // What the lobby asked of the writer is done.

    QSemaphore isWriting;
    QSemaphore mayFinish;
    std::atomic<bool> isHeld = true;
    store.database().transactLater([&](Sql&) {
        isWriting.release();
        // The limit of ten seconds keeps a failing test from hanging. If create waited for the
        // writer, this job would give up, clear isHeld and so fail the check below.
        mayFinish.tryAcquire(1, 10'000);
        isHeld = false;
    });
    // The table must not be asked for before the job really occupies the writer.
    isWriting.acquire();
    EXPECT_EQ(create(anna()), 0);
    EXPECT_TRUE(isHeld) << "the game's thread waited for the writer";
    mayFinish.release();
    store.database().transact([](Sql&) {}); // The writer is done with what lies on this stack.
}

TEST_F(LobbyTest, ARestartGivesNoTableIdOutAgain)
{
    create(anna());
    const int before = anna().roomID;
    clients.clear();
    // emplace destroys the old server before it builds the new one on the same store. The port is
    // chosen anew, so the clients have to connect again.
    server.emplace(store, Venue::Describer(), QHostAddress::LocalHost, 0);
    create(connect(accounts[0]));
    // The next id need not be the following one, as ids reserved but not used may be skipped.
    EXPECT_GT(anna().roomID, before);
    EXPECT_EQ(join(connect(accounts[1]), before), 11);
}

TEST_F(LobbyTest, IdsWhoseReservationWasNotKeptAreNeverGivenOut)
{
    // From now on every reservation fails at its COMMIT, as on a disk that has filled up.
    const auto failCommits = [this](bool fail) {
        store.database().transact([fail](Sql& sql) {
            if (fail) {
                // Creating or dropping the trigger does not update table_ids, so these two
                // transactions can commit themselves.
                sql.change("CREATE TRIGGER doomed AFTER UPDATE ON table_ids "
                           "BEGIN INSERT INTO orphans VALUES (-1); END");
            } else {
                sql.change("DROP TRIGGER doomed");
            }
        });
    };
    // The deferred key moves the failure to the COMMIT: no account has the id -1, but SQLite
    // checks that only when the transaction ends.
    store.database().transact([](Sql& sql) {
        sql.change("CREATE TABLE orphans "
                   "(account INTEGER REFERENCES accounts DEFERRABLE INITIALLY DEFERRED)");
    });
    failCommits(true);

    QSet<int> given;
    const auto createTable = [&] {
        const int answer = create(anna());
        if (answer == 0)
            given.insert(anna().roomID);
        return answer;
    };
    // These ids were reserved before the trigger existed, so the tables can still be created.
    for (int table = 0; table < Lobby::RESERVED_IDS; ++table) {
        if (table % 9 == 8)
            pass(1s);
        ASSERT_EQ(createTable(), 0);
    }
    store.database().transact([](Sql&) {}); // The reservation in the background has failed.
    pass(1s);
    EXPECT_EQ(createTable(), 21) << "ids that the disk does not hold";

    failCommits(false);
    // One failure does not block the lobby for good: the next request succeeds as soon as commits
    // do.
    ASSERT_EQ(createTable(), 0);
    clients.clear();
    server.emplace(store, Venue::Describer(), QHostAddress::LocalHost, 0);
    create(connect(accounts[0]));
    EXPECT_FALSE(given.contains(anna().roomID)) << anna().roomID;
}

TEST_F(LobbyTest, APlayerHasOneSeat)
{
    create(anna());
    create(anna(), {{"numPlayers", 3}});
    create(bert());
    // The tables got the ids 1, 2 and 3. Anna's second one cost her the first, so 1 is gone.
    // Bert's failed attempt leaves him table 3, and only the successful join of 2 gives that up.
    EXPECT_EQ(join(bert(), 1), 11);
    EXPECT_EQ(tablesOf(cleo()).size(), 2) << "a refusal costs no seat";
    EXPECT_EQ(join(bert(), 2), 0);
    anna().send("dont find room");
    settle();
    const QJsonArray tables = tablesOf(cleo());
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]["participantUsernames"], QJsonArray{"bert"});
}

TEST_F(LobbyTest, RejoiningATableThatStillWaitsLeadsBackAndKeepsTheSeat)
{
    create(anna());
    // There is no game to restore yet, hence the refusal, but Bert's joining still fills the
    // table.
    rejoin(anna(), anna().roomID);
    EXPECT_EQ(anna().drain(), "restore_failed");
    join(bert(), anna().roomID);
    EXPECT_EQ(anna().drain(), "game starting");
}

TEST_F(LobbyTest, AGameStartsWithoutAScreenThatIsLateAndCatchesItUp)
{
    create(anna());
    join(bert(), anna().roomID);
    settle();
    ready(anna());
    anna().drain();
    bert().drain();
    pass(Table::READY_WAIT - 1ms);
    EXPECT_EQ(anna().drain(), "");
    pass(1ms);
    // Bert's screen never reported, so the game starts with him counted as absent. Even when the
    // deal is due 300 ms later, he gets only the list of tables.
    EXPECT_EQ(anna().drain(), "players_info start user_left");
    pass(300ms);
    EXPECT_EQ(bert().drain(), "tables");

    // The second ready must add nothing: the expected frames hold each part of the position once.
    ready(bert());
    ready(bert());
    EXPECT_EQ(bert().drain(), "players_info start deal_init_letters update_bag_tiles "
                              "update_players_points board_reset_response user_joined");
    EXPECT_EQ(anna().take("user_joined")["playerID"], bert().self.id);
}

TEST_F(LobbyTest, AGameWhoseListCannotBeReadSendsItsPlayersBack)
{
    create(anna());
    join(bert(), anna().roomID);
    settle();
    // The lists are swapped only now, because without an English one the table could not have been
    // created.
    const TinyWordList noEnglish("ja", "de");
    ready(anna());
    ready(bert());
    pass(0ms);
    anna().take("restore_failed");
    EXPECT_TRUE(tablesOf(bert()).isEmpty());
}

} // namespace
