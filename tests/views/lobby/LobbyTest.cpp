/*
 * Runs the lobby screens against a scripted server and checks both what the client sends and what
 * it shows. A test usually enters the lobby, takes the announcement, and then alternates between
 * taps, whose commands it takes from the server, and frames sent through receive. receive returns
 * once the client has worked through the frames, so the screen can be checked right after it.
 * Covered are the connection, the list of tables, joining, waiting and creating a table.
 */
#include "support/FramePeer.h"
#include "views/account/AccountTest.h"
#include "views/lobby/TablesView.h"

namespace {

/// The lobby screens against a scripted game server.
class Lobby : public AccountTest {
protected:
    // Leads the dialer to the scripted server's port, which is known once the server exists. The
    // player's details come back in the announcement that the first test compares.
    Lobby()
    {
        dialer.isBlackHole = false;
        dialer.port = server.port();
        server.answersPings = true;
        self() = {.nickname = "anna", .id = 42, .elo_points = 1010, .external_id = "ticket-77"};
    }

    // Takes the announcement off the server, so that a test starts with its own commands, and
    // keeps it for comparison with a later reconnect.
    void enter()
    {
        open(Screen::LoggedLobbyView);
        announcement = server.take("new player");
    }

    /// Returns when the client has acted on the frames, which travel in one packet.
    void receive(const QList<Frame>& frames)
    {
        QByteArray packet;
        for (const Frame& frame : frames)
            packet += frame.encode();
        // The listener is tied to this local object because its lambda refers to hasArrived, which
        // ends with the call.
        QObject owner;
        bool hasArrived = false;
        model().connection()->addEventListener("marker", &owner,
                                               [&](const auto&) { hasArrived = true; });
        // The marker travels last in the same packet, so once it arrives the frames before it have
        // been dealt with.
        server.write(packet + Frame{"marker", {}}.encode());
        // A frame may make the client give up its connection, as "overriden" does, and then the
        // marker would not be seen. A missing connection therefore ends the wait too.
        ASSERT_TRUE(eventually([&] { return hasArrived || !model().connection(); }));
        settle();
    }

    void receive(const QString& name, const QByteArray& message = "{}")
    {
        receive({Frame{name, json(message)}});
    }

    /// A table of `seats` at which the comma-separated `names` sit.
    static QJsonObject table(int id, const QString& names, int seats, const QByteArray& more = "{}")
    {
        const QStringList players = names.split(',');
        // The extra fields go in first, so the ones set below win if a key occurs in both. The
        // number of players follows from the names: "alice,bob" gives 2, with alice as the
        // creator.
        QJsonObject row = json(more);
        row.insert("id", id);
        row.insert("creatorUsername", players.first());
        row.insert("participantUsernames", QJsonArray::fromStringList(players));
        row.insert("numPlayers", players.size());
        row.insert("maxPlayers", seats);
        row.insert("numTiles", 7);
        row.insert("timeToThink", 120);
        return row;
    }

    void list(const QJsonArray& tables) { receive({Frame{"tables", {{"tables", tables}}}}); }

    void showTables(const QJsonArray& tables)
    {
        open(Screen::TablesView);
        // Opening the view asks for the tables. That request is taken before the answer, so it
        // cannot be mistaken for a later one.
        server.take("get tables");
        list(tables);
    }

    QString creators() const
    {
        QStringList names;
        for (const TableRow& row : view<TablesView>().tablesCollection()->tables())
            names.append(row.creator());
        return names.join(' ');
    }

    /// Keeps what is pushed from being shown.
    struct Pushes : Navigator {
        // Takes over as navigator on construction, so it is created after the screen under test
        // has been opened.
        Pushes() { model().currentNavigator = this; }
        // Keeps the data of the latest push, which tells a test what the next screen would have
        // been opened with.
        void pushView(Screen, const QJsonObject& data, Slide) override { last = data; }

        QJsonObject last;
    };

    FramePeer server;
    QJsonObject announcement;
};

TEST_F(Lobby, ConnectsOnceAndComesBackAfterADrop)
{
    enter();
    QJsonObject expected = json(R"({'nickname':'anna', 'id':42, 'avatar':'', 'elo':1010,
        'externalID':'ticket-77', 'credits':0, 'client':'android'})");
    // Read from the client, so that the expected text need not change with each version.
    expected.insert("version", ModelLocator::getClientVersion());
    EXPECT_EQ(announcement, expected);
    EXPECT_FALSE(shows("seekingVG"));
    tap("plrAvatar");
    server.take("dont find room");
    settle();
    EXPECT_EQ(screen(), "ProfileView");

    server.dropClient();
    // After a drop the connection object stays and reports itself unconnected. After cancelling or
    // logging out there is none to ask.
    ASSERT_TRUE(eventually([] { return !model().connection()->connected(); }));
    settle();
    EXPECT_EQ(textsIn("seekingVG"), "Connecting..|Cancel");
    advance(2s);
    // The same details go out again, but under another command than on the first connection.
    EXPECT_EQ(server.take("reconnect player"), announcement);
    EXPECT_FALSE(shows("seekingVG"));
    // Two copies of one address: the first dial and the one after the drop.
    EXPECT_EQ(dialer.dialed, QStringList(2, Config::VELKOR_HOST + QString(":5568")));
    EXPECT_FALSE(UtilsAPI::traceTexts().contains("ticket-77"));

    tap("logoutBtn");
    server.take("dont find room");
    // Long enough for another attempt, if logging out had left one pending. The count of dials
    // must stay at 2.
    advance(10s);
    EXPECT_EQ(screen(), "LoginLobbyView");
    EXPECT_EQ(dialer.dialed.size(), 2);
}

TEST_F(Lobby, AServerThatIsDownCanBeGivenUpOn)
{
    // With nobody listening the lobby stays in its connecting state, so the test can check what is
    // refused meanwhile and that cancelling ends the attempt.
    server.setListening(false);
    self().nickname = "Guest12";
    open(Screen::LoggedLobbyView, {{"showAds", true}});
    EXPECT_FALSE(item("showRoomsBtn").isEnabled());
    tap("plrAvatar");
    EXPECT_EQ(takeAlert(), "|You cannot access the profile menu");
    tap("cancelBtn");
    EXPECT_EQ(screen(), "LoginLobbyView");
    EXPECT_FALSE(model().connection());
}

TEST_F(Lobby, NoticesOutliveTheScreenThatTheyCameOver)
{
    enter();
    open(Screen::TablesView);
    // Sent while one screen is open and read on the next. The tag must come through as plain text,
    // and once taken the notice must not show again.
    receive("message", "{'message':'<b>Back soon'}");
    open(Screen::LoggedLobbyView);
    EXPECT_EQ(takeAlert(), "|<b>Back soon");
    EXPECT_EQ(alertText(), "");

    // A remembered login is set up to prove that it is not used: logging in again by itself would
    // take the connection back from the other device.
    settings.values = json("{'rememberMe':true, 'username':'anna'}");
    secrets.secret = "secret";
    receive("overriden");
    EXPECT_EQ(screen(), "LoginLobbyView");
    EXPECT_EQ(alertText(), "|Connection was overriden by another device");
    EXPECT_TRUE(sentTo(Config::LOGIN_URL).isEmpty());
}

TEST_F(Lobby, ListsTheTablesWorthJoiningInOrder)
{
    enter();
    // Both seats are taken and the player has neither, so the table is left out and the list
    // counts as empty.
    showTables({table(1, "full,bob", 2)});
    EXPECT_EQ(shownOf("noRoomsVbox tableRow loadingTables"), "noRoomsVbox");

    // The VIP table leads, then the player's own although it is full, then the tables for two,
    // then the larger ones. The stray 7 is no table and is skipped. The string '10' puts "new"
    // ahead of "old", whose date is the number 9.
    list({table(1, "old", 2, "{'dateCreated':9}"), table(2, "far", 4, "{'dateCreated':99}"),
          table(3, "new", 2, "{'dateCreated':'10'}"), table(4, "mine,anna", 2),
          table(5, "vip", 4, "{'vip':true}"), 7, table(6, "huge", 2'000'000'000)});
    EXPECT_EQ(creators(), "vip mine new old far huge");
    // The types of the two dates are swapped, and "old" now leads with the string '9' against the
    // number 10. Two tables with the same id are both kept.
    list({table(1, "old", 2, "{'dateCreated':'9'}"), table(3, "new", 2, "{'dateCreated':10}"),
          table(2, "far,b,c", 4), table(2, "twin", 4)});
    EXPECT_EQ(creators(), "old new far twin");

    list({table(1, "alice,bob", 4, "{'credits':5, 'dictionaryUseEnabled':true}")});
    EXPECT_EQ(textsIn("tableRow"), "alice game|join|Player 1:alice|Player 2:bob|Player 3:WAITING|"
                                   "Player 4:WAITING|7|120");
    EXPECT_EQ(item("seat").property("color"), QColor(0xD4C73A));
    EXPECT_EQ(shownOf("noRoomsVbox passIcon vipIcon creditsIcon"), "creditsIcon");
    EXPECT_EQ(item("dictionary").opacity(), 1);
    // An option that is switched off is dimmed and not hidden.
    EXPECT_EQ(item("replaceTiles").opacity(), 0.4);

    // The QPointer turns null if the button is deleted. The new list changes table 1 and adds
    // another, and the row must be updated in place so that a press under way still finds its
    // button.
    const QPointer button(&item("joinBtn"));
    list({table(1, "alice,bob,carl", 4), table(2, "dana", 4)});
    EXPECT_TRUE(button) << "a new list must not take away a pressed button";

    // The player already sits at this table, so the row offers to rejoin, and the game is opened
    // as a restored one.
    list({table(8, "bob,anna", 3)});
    EXPECT_FALSE(shows("joinBtn"));
    Pushes pushes;
    tap("rejoinBtn");
    EXPECT_EQ(pushes.last, json("{'roomID':8, 'isRestore':true}"));
}

TEST_F(Lobby, EveryRefusedJoinIsExplained)
{
    // The order matters, because 13 has two outcomes: as the first refusal it gives the general
    // text, but straight after 11 the text of 11 is still expected.
    const std::pair<int, const char*> cases[] = {
        {13, "The operation failed. Please try again"},
        {6, "You are already joined to this room"},
        {8, "Room is full. Somebody joined faster"},
        {9, "Wrong password"},
        {11, "Room does not exist anymore"},
        {13, "Room does not exist anymore"},
        {12, "Room is full and playing. Please select another room"},
        {24, "Cant join because the room creator has blocked you. Please select another room"},
    };
    enter();
    showTables({table(3, "bob", 3)});
    for (const auto& [code, text] : cases) {
        tap("joinBtn");
        EXPECT_EQ(server.take("join table"), json("{'roomID':3, 'action':'join', 'password':''}"));
        receive({Frame{"join table response", {{"errorCode", code}}}});
        EXPECT_EQ(textOf("errorJoining"), text);
    }
    // Success without a seat clears the error and stays on the list, while 'waiting' opens the
    // waiting room.
    receive("join table response", "{'errorCode':0, 'roomID':3, 'joined':'none'}");
    EXPECT_EQ(shownOf("errorJoining tableRow"), "tableRow");
    receive("join table response", "{'errorCode':0, 'roomID':3, 'joined':'waiting'}");
    EXPECT_EQ(screen(), "WaitingOpenView");
}

TEST_F(Lobby, AStartingGameIsNotDisplacedByTheAnswerToTheJoin)
{
    enter();
    showTables({table(3, "bob", 2)});
    Pushes pushes;
    // Both frames come in one packet, so the answer to the join follows directly on the start of
    // the game and must not push another screen over it.
    receive({Frame{"game starting", {{"roomID", 3}}},
             Frame{"join table response", {{"roomID", 3}, {"joined", "playing"}}}});
    EXPECT_EQ(model().currentViewClassName(), "TavlenGameView");
    EXPECT_EQ(pushes.last, json("{'roomID':3}"));
    EXPECT_EQ(audio.played.last(), "openGame");
}

TEST_F(Lobby, TheWaitingRoomFollowsASecondJoinThatWasUnderWay)
{
    enter();
    showTables({table(3, "bob", 3), table(4, "carl", 3)});
    // Both joins go out before either is answered.
    tap(*items("joinBtn").first());
    tap(*items("joinBtn").last());
    server.take("join table");
    server.take("join table");
    receive("join table response", "{'errorCode':0, 'roomID':3, 'joined':'waiting'}");
    // The later answer wins, so the room moves from 3 to 4. The refusal for room 5 that follows
    // must leave it there, and leaving the room names 4.
    receive("join table response", "{'errorCode':0, 'roomID':4, 'joined':'waiting'}");
    receive("join table response", "{'errorCode':8, 'roomID':5}");
    list({table(3, "bob", 3), table(4, "carl,anna", 3)});
    EXPECT_EQ(textOf("tblName"), "carl - game");
    tap("unjoinBtn");
    EXPECT_EQ(server.take("join table").value("roomID"), 4);
}

TEST_F(Lobby, APasswordLeadsToTheWaitingRoomWhichOnlyItsButtonLeaves)
{
    enter();
    showTables({table(3, "bob", 3, "{'hasPassword':true}")});
    tap("joinBtn");
    settle();
    // The leading space belongs to the password and must be sent with it.
    type("passwd", " x");
    tap("joinBtn");
    EXPECT_EQ(server.take("join table"), json("{'roomID':3, 'action':'join', 'password':' x'}"));
    // The button stays disabled until the answer comes, so one password is not sent twice. The
    // refusal enables it for the second tap.
    EXPECT_FALSE(item("joinBtn").isEnabled());
    receive("join table response", "{'errorCode':9}");
    EXPECT_EQ(textOf("errorJoining"), "Wrong password");
    tap("joinBtn");
    server.take("join table");
    // Coming from the password screen even 'none' leads to the waiting room, unlike on the list of
    // tables. The id arrives as a string here and must be sent back as one when leaving.
    receive("join table response", "{'errorCode':0, 'roomID':'3', 'joined':'none'}");

    server.take("get tables");
    list({table(3, "bob,anna", 3, "{'credits':1}"), table(4, "carl", 2)});
    // The table is missing from this list, yet the waiting room must keep showing what it last
    // knew. Neither that nor Escape may close it.
    list({});
    press(Qt::Key_Escape);
    // Three seats with two taken leave one player to wait for.
    EXPECT_EQ(textsIn("scroller"), "bob - game|Player 1:bob|Player 2:anna|Player 3:WAITING|7|120|"
                                   "The room will start when 1 players join");
    EXPECT_FALSE(shows("creditsIcon"));
    tap("unjoinBtn");
    EXPECT_EQ(server.take("join table"), json("{'roomID':'3', 'action':'unjoin', 'password':''}"));
    EXPECT_EQ(screen(), "LoggedLobbyView");

    // Both screens need a room id and report its absence with the same text.
    for (const Screen needsData : {Screen::EnterPasswordView, Screen::WaitingOpenView}) {
        open(needsData);
        EXPECT_EQ(takeErrors(), "roomID not passed to WaitinOpenView");
    }
}

TEST_F(Lobby, CreatesTheTableThatTheFormDescribes)
{
    // The form needs a connection. Without one the lobby opens instead and connects, and the form
    // is then reached through its button.
    open(Screen::NewTableView);
    EXPECT_EQ(screen(), "LoggedLobbyView") << "there was no connection yet";
    server.take("new player");
    tap("newRoomBtn");
    settle();
    tap("playersDDL");
    tap("choice1");
    tap("passwordToggle");
    type("password", "pw ");
    tap("createBtn");
    EXPECT_EQ(server.take("new table"),
              json(R"({'numPlayers':3, 'numRobots':0, 'gameType':'standardTavlen', 'password':'pw ',
        'customData':{'lang':'en', 'boardType':'classic', 'timeToThink':120, 'numTiles':7,
                      'vowelConsonantBagsEnabled':false, 'tilesReplacementEnabled':true,
                      'jokerReplacementEnabled':true, 'dictionaryUseEnabled':true}})"));

    // Switching the password off must send an empty one, although "pw " was typed before.
    tap("passwordToggle");
    const std::pair<int, const char*> refusals[] = {
        {26, "The operation failed. Please try again"},
        {16, "Error creating room. Please try again"},
        {21, "Error creating room. Please try again"},
    };
    // Each pass begins with a request under way, so the button is disabled. The refusal enables
    // it, and the tap at the end sends the request that the next pass, or the success below,
    // answers.
    for (const auto& [code, text] : refusals) {
        EXPECT_FALSE(item("createBtn").isEnabled());
        receive({Frame{"new table response", {{"errorCode", code}}}});
        EXPECT_EQ(textOf("createError"), text);
        tap("createBtn");
        EXPECT_EQ(server.take("new table").value("password"), "");
    }

    // When the game starts at once the form stays as it is, with its button disabled, and waits
    // for the start. Without isStarting it gives way to the waiting room, where 3 - 1 = 2 players
    // are missing.
    receive("new table response", "{'errorCode':0, 'roomID':5, 'isStarting':true}");
    EXPECT_FALSE(shows("createError") || item("createBtn").isEnabled());
    receive("new table response", "{'errorCode':0, 'roomID':5, 'isStarting':false}");
    list({table(5, "anna", 3)});
    EXPECT_EQ(textsIn("explanation"), "The room is created and will start when 2 players join");
}

using LobbyLooks = InEveryLook<Lobby>;
INSTANTIATE_TEST_SUITE_P(, LobbyLooks, everyLook, testing::PrintToStringParamName());

TEST_P(LobbyLooks, NothingIsCutOff)
{
    self().nickname = "Wilhelmina_Marie";
    model().setMyCoins(50);
    // Keeps the connection from succeeding, so that the connecting state can be inspected.
    // Listening again lets the retry within the next 2 s get through.
    server.setListening(false);
    open(Screen::LoggedLobbyView);
    fail(404, Config::AVATARS_URL);
    inspect("lobby-connecting");
    server.setListening(true);
    advance(2s);
    // A retry announces itself this way even when no earlier attempt had succeeded.
    server.take("reconnect player");
    inspect("lobby");

    showTables({});
    inspect("tables-empty");
    const QByteArray options = "{'jokerReplacementEnabled':true, 'dictionaryUseEnabled':true}";
    // Long names together with the password, VIP and credits marks make the widest row. The same
    // table serves the list, the password screen and the waiting room.
    const QJsonObject locked = table(2, "Maximilian_Weber,Wilhelmina_Maria", 4,
                                     "{'hasPassword':true, 'vip':true, 'credits':5}");
    list({table(1, "alice", 2, options), table(3, "chloe,dana", 4, options), table(4, "bo", 3)});
    inspect("tables");
    list({locked, table(1, "alice,Wilhelmina_Marie", 2, options)});
    receive("join table response", "{'errorCode':24}");
    inspect("tables-long");

    open(Screen::EnterPasswordView, locked);
    receive("join table response", "{'errorCode':9}");
    inspect("table-password");
    open(Screen::NewTableView);
    tap("passwordToggle");
    settle();
    inspect("new-table");
    receive("new table response", "{'errorCode':21}");
    inspect("new-table-error");
    // The id is that of the locked table, so the list that follows fills this screen.
    open(Screen::WaitingOpenView, {{"roomID", 2}, {"justCreated", true}});
    list({locked});
    inspect("waiting");
}

} // namespace
