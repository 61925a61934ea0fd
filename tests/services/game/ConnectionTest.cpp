/*
 * Checks how the server treats connections: who is let in, how much work one may cause, and when
 * it is dropped. Most tests open extra clients beside the fixture's three announced players, who
 * show whether anybody else is disturbed. Server time moves only through pass or clock.advance,
 * while eventually waits for real socket traffic.
 */
#include "GameServerTest.h"

namespace {

using ConnectionTest = GameServerTest;

TEST_F(ConnectionTest, OnlyAPingIsAnsweredBeforeTheAnnouncement)
{
    GameClient stranger(server->port());
    stranger.send("get tables");
    stranger.send("new table", GameClient::tableRequest());
    stranger.send("ready", {{"to_room_id", 1}});
    EXPECT_EQ(stranger.drain(), "");
    EXPECT_TRUE(tablesOf(anna()).isEmpty());

    // pass pings only for the fixture's clients, so the stranger stays unannounced and silent
    // meanwhile.
    pass(GameServer::ANNOUNCEMENT_WAIT);
    EXPECT_TRUE(eventually([&] { return stranger.isClosed(); }));
}

TEST_F(ConnectionTest, OnlyTheTicketIsBelieved)
{
    // Anna's real id and nickname go with each bad ticket, so the ticket alone can be the reason
    // for the refusal. The last one is her own ticket without its final character.
    for (const QJsonValue& ticket : QJsonArray{"", "' OR 1=1 --", 1, QJsonValue(), QJsonObject(),
                                               accounts[0].ticket.chopped(1)}) {
        GameClient forger(server->port());
        forger.send("new player",
                    {{"id", accounts[0].id}, {"nickname", "anna"}, {"externalID", ticket}});
        forger.send("get tables");
        ASSERT_TRUE(eventually([&] { return forger.isClosed(); }));
        // The one frame is the dismissal, so the request for tables behind the bad announcement
        // got no answer.
        ASSERT_EQ(forger.received.size(), 1);
        forger.take("overriden");
    }
    EXPECT_EQ(anna().drain(), "");

    // With Anna's id and name but Cleo's ticket, the client counts as Cleo: the new table carries
    // her name, and her older connection is replaced.
    GameClient liar(server->port());
    liar.send("reconnect player",
              {{"id", accounts[0].id}, {"nickname", "anna"}, {"externalID", accounts[2].ticket}});
    create(liar);
    EXPECT_EQ(tablesOf(anna()).at(0)["creatorUsername"], "cleo");
    cleo().take("overriden");
    EXPECT_TRUE(eventually([&] { return cleo().isClosed(); }));

    liar.announce(accounts[0].ticket);
    liar.take("overriden");
    EXPECT_EQ(anna().drain(), "") << "a connection does not change hands";
}

TEST_F(ConnectionTest, HostileClientsAreDroppedWhileAGameGoesOn)
{
    startGame();
    std::deque<GameClient> idle;
    for (int i = 0; i < 300; ++i)
        idle.emplace_back(server->port());

    // The explicit lengths keep the closing zero byte, as in 14 + 4 + 1 = 19 for the first. The
    // last input has no such byte and is one byte over the largest frame, so it must be dropped
    // without waiting for an end.
    for (const QByteArray& bytes :
         {QByteArray("GET / HTTP/1.1\r\n\r\n\0", 19), QByteArray("[]\0", 3),
          QByteArray(5000, '[') + '\0', QByteArray(Connection::LARGEST_FRAME + 1, 'x')}) {
        GameClient hostile(server->port());
        hostile.socket.write(bytes);
        EXPECT_TRUE(eventually([&] { return hostile.isClosed(); })) << bytes.left(20).constData();
    }

    onTurn().submit({});
    pass(GameServer::ANNOUNCEMENT_WAIT);
    anna().take("update_history");
    EXPECT_TRUE(eventually([&] { return std::ranges::all_of(idle, &GameClient::isClosed); }));
}

TEST_F(ConnectionTest, ABurstWaitsAndAFloodIsDropped)
{
    GameClient hasty(server->port());
    hasty.socket.write(Frame{"ping"}.encode().repeated(10 * Connection::ALLOWANCE));
    for (int second = 1; second <= Connection::FLOOD_SECONDS; ++second) {
        ASSERT_TRUE(
            eventually([&] { return hasty.received.size() >= second * Connection::ALLOWANCE; }));
        // Extra answers get time to arrive before the exact count is checked. The clock stands
        // still here, so after the second round just twice the allowance may be in, although ten
        // times as much was sent.
        settle();
        ASSERT_EQ(hasty.received.size(), second * Connection::ALLOWANCE);
        pass(1s);
    }
    EXPECT_TRUE(eventually([&] { return hasty.isClosed(); }));
}

TEST_F(ConnectionTest, ARequestIsChargedByTheWorkItMakes)
{
    const Frame missingRoom{"join table", {{"roomID", 99}, {"action", "join"}, {"password", ""}}};
    const Frame newTable{"new table", GameClient::tableRequest()};
    constexpr int FRAMES = 30;
    // A table costs COSTLY_FRAME on top of its frame. A cost of 20, for instance, would give 1 +
    // 199 / 21 = 10 answers in the first second, as the division drops the remainder. A refused
    // join is cheap, so all 30 are answered at once.
    for (const auto& [frame, inFirstSecond] :
         {std::pair{missingRoom, FRAMES}, {newTable, 1 + 199 / (1 + Connection::COSTLY_FRAME)}}) {
        GameClient hasty(server->port());
        hasty.announce(accounts[2].ticket);
        hasty.socket.write(frame.encode().repeated(FRAMES));
        const auto answers = [&] {
            return std::ranges::count(hasty.received, frame.name + " response", &Frame::name);
        };
        ASSERT_TRUE(eventually([&] { return answers() >= inFirstSecond; }));
        settle();
        EXPECT_EQ(answers(), inFirstSecond) << frame.name.toStdString();
        for (int second = 0; second < 3; ++second)
            pass(1s);
        // Requests over the allowance are put off, not lost.
        EXPECT_TRUE(eventually([&] { return answers() == FRAMES; }));
    }
}

TEST_F(ConnectionTest, AClientThatStopsReadingIsDropped)
{
    startGame({{"timeToThink", 600}});
    // This is QObject's disconnect: it cuts the signals, not the connection. With a read buffer of
    // one byte, the server's answers then pile up.
    bert().socket.disconnect();
    bert().socket.setReadBufferSize(1);
    const auto hasLeft = [&] { return anna().drain().contains("user_left"); };

    // Each refusal is as long as its request.
    const QJsonObject swap{{"letterChar", QString(15'000, 'x')}, {"letterPoints", 1}};
    int requests = 0;
    // The bound ends the loop if Bert is never dropped. By then about 45 million characters of
    // refusals would have been due to him.
    for (; requests < 3000 && !hasLeft(); ++requests) {
        bert().sendGame("swap_request", swap);
        clock.advance(10ms);
    }
    EXPECT_LT(requests, 3000);
}

TEST_F(ConnectionTest, ASilentClientIsDropped)
{
    // pass would not do here, since it makes every open client ping and nobody would be silent.
    clock.advance(Connection::LONGEST_SILENCE - 1ms);
    anna().drain();
    clock.advance(1ms);
    EXPECT_TRUE(eventually([&] { return bert().isClosed(); }));
    anna().drain();
}

} // namespace
