#include "services/WebClient.h"
#include "solver/newai/AI2.h"
#include "support/OnlineBot.h"
#include "views/online/ClockedServices.h"
#include "views/online/OnlineTest.h"

namespace {

/// Anna on the screen against Bert, a bare client.
class OnlinePlay : public OnlineTest {
protected:
    void SetUp() override
    {
        reach(services.webRoot(), services.certificate(), services.gamePort());
        WebClient bertsWeb(services.webRoot(), services.certificate());
        bertsWeb.enrol("bert");
        bert.announce(bertsWeb.signIn("bert").json().value("external_id").toString());
        bert.drain();

        open(Screen::LoginLobbyView);
        registerAs("anna", "secret");
    }

    void TearDown() override { stop(); }

    /// Waits until the server has heard both players, and both the server.
    void exchange()
    {
        for (int round = 0; round < 2; ++round) {
            bert.send("ping");
            bert.take("pong");
            // The connection keeps pongs to itself, but this refusal serves as well.
            QObject owner;
            bool isAnswered = false;
            IConnection& anna = *model().connection();
            anna.addEventListener("new table response", &owner, [&](auto) { isAnswered = true; });
            anna.emit("new table");
            ASSERT_TRUE(eventually([&] { return isAnswered; }));
        }
        advance();
    }

    void pass(Milliseconds span)
    {
        for (; span > 0ms; span -= 1s) {
            advance(1s);
            exchange();
        }
    }

    void startPlaying()
    {
        bert.take("game starting");
        bert.send("ready", {{"to_room_id", bert.roomID}});
        awaitItem("boardGroup");
        pass(5s);
    }

    Letters hand() const
    {
        Letters tiles;
        for (const RepoLetter* tile : table().tiles.rack.getRepository())
            tiles.append({tile->character(), tile->points()});
        return tiles;
    }

    /// What a robot would lay. A joker stands in for its first tile, which thus stays in the hand.
    Letters findMove() const
    {
        const auto found =
            AI2(words->trie(), bert.board.getMatrix(), hand(), AI2::Medium).calculateResults();
        Letters move = found ? bert.board.resultToWord(LetterSet::of("en"), *found) : Letters();
        if (found && rack().contains('?') && !hasReplacedJoker)
            move.first().points = 0;
        return move;
    }

    /// Takes back a joker that lies on the board, if the rack has its letter.
    void replaceAJoker()
    {
        for (const Letter* joker : table().tiles.board.getJokers()) {
            const QString letter = joker->character();
            if (!rack().contains(letter))
                continue;
            const qsizetype jokersBefore = rack().count('?');
            bert.received.clear();
            const QPoint square = joker->currentBoardIndexes();
            lay({{letter, 1, false, square.x(), square.y()}});
            exchange();
            EXPECT_EQ(rack().count('?'), jokersBefore + 1);
            EXPECT_EQ(bert.take("update_joker")["fixedTiles"][0]["character"], letter);
            hasReplacedJoker = true;
            return;
        }
    }

    void annasTurn()
    {
        while (shows("alert"))
            tap("alertBtn");
        if (!hasReplacedJoker)
            replaceAJoker();
        const Letters move = findMove();
        lay(move);
        tap(move.isEmpty() ? "passButton" : "enterButton");
        if (shows("jokerPicker"))
            tap("joker_" + move.first().character);
        exchange();
        ASSERT_FALSE(table().tiles.board.hasPlacedTiles()) << qPrintable(textOf("status"));
    }

    /// Until Anna has had her joker Bert only passes, so that the bag's tiles come to her.
    void playUntil(const std::function<bool()>& isDone)
    {
        for (int step = 0; !isDone(); ++step) {
            ASSERT_LT(step, 1000);
            if (bert.isOnTurn) {
                bert.submit(hasReplacedJoker ? bert.findWord(*words) : Letters());
            } else if (item("passButton").isEnabled()) {
                pass(1s);
                ASSERT_NO_FATAL_FAILURE(annasTurn());
            }
            pass(1s);
        }
    }

    QString position() const
    {
        QString sortedRack = rack().remove('.');
        std::ranges::sort(sortedRack);
        return board() + '|' + sortedRack + '|' + textsIn("score");
    }

    ClockedServices services;
    OnlineBot bert{services.gamePort()};
    WordList::Shared words = WordList::read(WordList::pathOf("en"));
    bool hasReplacedJoker = false;
};

TEST_F(OnlinePlay, FromALockedTableToTheStatistics)
{
    bert.send("new table", GameClient::tableRequest({{"password", "sesame"}}));
    follow("showRoomsBtn");
    awaitItem("passIcon");
    follow("joinBtn");
    type("passwd", "barley");
    tap("joinBtn");
    awaitItem("errorJoining");
    EXPECT_EQ(textOf("errorJoining"), "Wrong password");
    type("passwd", "sesame");
    tap("joinBtn");
    startPlaying();
    EXPECT_EQ(textsIn("name"), "bert|anna");

    chooseFromMenu("chatButton");
    type("chatInput", "good luck");
    press(Qt::Key_Return);
    EXPECT_EQ(bert.take("chat room msg")["message"], "good luck");
    bert.sendGame("room_message", {{"message", "you too"}});
    exchange();
    EXPECT_TRUE(textOf("chatHistoryTA").endsWith("): you too\n"));
    tap("chatPanel/closeBtn");

    const int coins = model().myCoins();
    chooseFromMenu("extrasButton");
    tap("jokerBtn2");
    ASSERT_TRUE(await([&] { return model().myCoins() == coins - Config::SEE_OTHERS_CREDITS; }));
    pass(1s);
    awaitItem("jokerPlayerView");
    EXPECT_TRUE(textsIn("jokerPlayerView").startsWith("bert|"));
    tap("closeButton");

    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return hasReplacedJoker || bert.isGameOver; }));
    EXPECT_TRUE(hasReplacedJoker);
    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return shows("gameOverPanel"); }));
    const QString winner = textsIn("winnerRow").section('|', 0, 0);

    follow("lobbyButton");
    EXPECT_EQ(textOf("coins"), QString::number(coins - Config::SEE_OTHERS_CREDITS));
    follow("plrAvatar");
    follow("statsIcon");
    awaitItem("historyRow");
    EXPECT_EQ(textsIn("winsLbl"), winner == "anna" ? "Wins: 1" : "Wins: 0");
    EXPECT_EQ(textsIn("vs"), "bert");
    follow("name");
    awaitItem("historyRow");
    EXPECT_EQ(textsIn("winsLbl"), winner == "bert" ? "Wins: 1" : "Wins: 0");
}

TEST_F(OnlinePlay, ALostConnectionCostsNothingButARejoin)
{
    follow("newRoomBtn");
    tap("passwordToggle");
    type("password", "sesame");
    tap("createBtn");
    awaitItem("passIcon");
    bert.send("get tables");
    const QJsonValue room = bert.take("tables").value("tables")[0]["id"];
    bert.send("join table", {{"roomID", room}, {"action", "join"}, {"password", "sesame"}});
    startPlaying();
    ASSERT_NO_FATAL_FAILURE(
        playUntil([this] { return !board().isEmpty() && item("passButton").isEnabled(); }));
    pass(3s);
    const QString before = position();

    model().connection()->findChild<QTcpSocket*>()->write("not a frame", 12); // Gets it dropped.
    awaitItem("seekingVG");
    EXPECT_EQ(bert.take("user_left")["reason"], "disconnect");
    advance(2s);
    awaitLobby();
    follow("showRoomsBtn");
    awaitItem("rejoinBtn");
    follow("rejoinBtn");
    pass(5s);
    EXPECT_EQ(position(), before);

    bert.received.clear();
    ASSERT_NO_FATAL_FAILURE(annasTurn());
    bert.take("new_word");
}

} // namespace
