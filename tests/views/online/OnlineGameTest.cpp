#include "commands/Payloads.h"
#include "services/WebClient.h"
#include "solver/newai/AI2.h"
#include "support/FrameRelay.h"
#include "support/OnlineBot.h"
#include "views/online/ClockedServices.h"
#include "views/online/OnlineTest.h"

namespace {

/// Anna on the screen against Bert, a bare client.
class OnlinePlay : public OnlineTest {
protected:
    void SetUp() override
    {
        reach(services.webRoot(), services.certificate(), line.port());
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
    Letters findMove() const { return findMove(hand()); }

    Letters findMove(const Letters& tiles) const
    {
        const auto found =
            AI2(words->trie(), bert.board.getMatrix(), tiles, AI2::Medium).calculateResults();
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
    /// Anna's line to the server.
    FrameRelay line{services.gamePort()};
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

/// Anna's line stalls in the middle of her turn.
class StalledLine : public OnlinePlay, public testing::WithParamInterface<int> {
protected:
    /// Lets the clock run in small steps, and the network with it, until `condition` holds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Milliseconds limit)
    {
        for (Milliseconds spent = 0ms; spent <= limit; spent += 100ms) {
            if (eventually(condition, 20ms))
                return true;
            advance(100ms);
        }
        return false;
    }

    /// Until a turn of Anna's opens: one that is already under way would be too short.
    void untilAnnasTurn()
    {
        const auto hasOpened = [this] {
            return std::ranges::any_of(bert.received, [](const Frame& frame) {
                return frame.name == "current_player_turn"
                       && frame.message["playerID"] == model().selfPlayerInfo.id;
            });
        };
        bert.received.clear();
        for (int step = 0; !hasOpened() || !table().match.isOwnTurn(); ++step) {
            ASSERT_LT(step, 200);
            if (bert.isOnTurn)
                bert.submit(bert.findWord(*words));
            pass(1s);
        }
        while (shows("alert"))
            tap("alertBtn");
    }

    static QString sorted(QString tiles)
    {
        std::ranges::sort(tiles);
        return tiles;
    }

    /// What the server holds for Anna, as the rack writes it. Bert pays to see it.
    QString serversHand()
    {
        services.pay("bert", Config::SEE_OTHERS_CREDITS);
        bert.sendGame("see_others_request");
        const QJsonObject hands = bert.take("see_others_response")["letters"].toObject();
        QString tiles;
        for (const LetterVO& tile :
             Payloads::readLetters(hands[QString::number(model().selfPlayerInfo.id)].toArray()))
            tiles += tile.isJoker() ? "?" : tile.character;
        return sorted(tiles);
    }

    /// Once the line is quiet, the screen shows what the server holds.
    void expectTheServersHand(const char* when)
    {
        exchange();
        EXPECT_FALSE(table().tiles.board.hasPlacedTiles()) << when;
        EXPECT_EQ(sorted(rack().remove('.')), serversHand()) << when;
    }
};

TEST_P(StalledLine, ASwapAcrossAHeldUpWordLeavesTheRackAsTheServerHasIt)
{
    random.seed(GetParam());
    bert.send("new table", GameClient::tableRequest({{"timeToThink", 30}}));
    bert.take("new table response");
    follow("showRoomsBtn");
    awaitItem("joinBtn");
    follow("joinBtn");
    startPlaying();
    // A joker in the word would only get in the way.
    hasReplacedJoker = true;

    enum class Stall { Short, ThenTheLineDrops, ThenTheAnswersAreLost };
    const struct {
        const char* name;
        bool swapsATileOfTheWord;
        Stall stall;
    } cases[] = {
        {"a tile of the word", true, Stall::Short},
        {"a tile of the rest of the rack", false, Stall::Short},
        {"a tile of the word, and the line drops", true, Stall::ThenTheLineDrops},
        {"a tile of the word, and the answers are lost", true, Stall::ThenTheAnswersAreLost},
    };
    for (std::size_t done = 0, turns = 0; done < std::size(cases); ++turns) {
        const auto& [name, swapsATileOfTheWord, stall] = cases[done];
        SCOPED_TRACE(name);
        ASSERT_LT(turns, 2 * std::size(cases));
        ASSERT_NO_FATAL_FAILURE(untilAnnasTurn());
        expectTheServersHand("at the start of the turn");
        pass(26s);
        // The tile to swap is either of the word, or one that the word is found without.
        Letters tiles = hand();
        QString offered;
        if (const auto spare = std::ranges::find_if(tiles, std::not_fn(&LetterVO::isJoker));
            !swapsATileOfTheWord && spare != tiles.end()) {
            offered = spare->character;
            tiles.erase(spare);
        }
        const Letters move = findMove(tiles);
        for (const LetterVO& tile : move) {
            if (swapsATileOfTheWord && !tile.isJoker())
                offered = tile.character;
        }
        if (move.isEmpty() || offered.isEmpty()) {
            tap("passButton");
            continue;
        }
        ++done;
        lay(move);
        ASSERT_EQ(table().tiles.board.getPlacedLetters().size(), move.size());

        // No ping is on its way, so the heartbeat gives the line five seconds at least.
        exchange();
        line.holdFromClient(true);
        bert.received.clear();
        tap("enterButton");
        if (shows("jokerPicker"))
            tap("joker_" + move.first().character);
        ASSERT_TRUE(runUntil([&] { return bert.isOnTurn && !table().match.isOwnTurn(); }, 5s))
            << "Anna's turn never ran out";
        EXPECT_EQ(line.heldFromClient().value(0), "submit_word_request");

        drag(rackPoint(offered), pointOf(item("repoButton")));
        bert.submit({});
        ASSERT_TRUE(runUntil([&] { return table().match.isOwnTurn(); }, 1s));
        EXPECT_TRUE(line.heldFromClient().contains("swap_request"));

        if (stall == Stall::Short) {
            line.holdFromClient(false);
            exchange();
            EXPECT_EQ(awaitAlert(), "|You cannot swap letters now");
            EXPECT_EQ(bert.take("new_word")["word"].toArray().size(), move.size());
        } else {
            const int connections = line.connections();
            if (stall == Stall::ThenTheAnswersAreLost) {
                line.holdFromServer(true);
                line.holdFromClient(false);
            }
            ASSERT_TRUE(runUntil([&] { return line.connections() > connections; }, 20s));
            line.holdFromClient(false);
            line.holdFromServer(false);
            awaitLobby();
            follow("showRoomsBtn");
            awaitItem("rejoinBtn");
            follow("rejoinBtn");
            pass(5s);
        }
        expectTheServersHand("once the line is quiet");
        pass(3s);
        expectTheServersHand("a little later");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StalledLine, testing::Range(0, 2));

} // namespace
