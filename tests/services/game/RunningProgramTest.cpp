/*
 * Starts the real services as a process of their own and plays them over their web and game ports,
 * to show what survives a kill and a stop. The services must be up before a Device is made, since
 * its constructor signs in over the web; connect() then opens the game socket with the id from
 * that sign-in. The test ends one game, kills the process, cuts a second game short by a stop, and
 * reads both from the history after the last start.
 */
#include "services/WebClient.h"
#include "support/OnlineBot.h"
#include "support/ServicesProcess.h"
#include "support/Support.h"

namespace {

/// A player of the real program, on both of its ports.
struct Device {
    Device(const ServicesProcess& services, const QString& name)
        : web(services.webRoot(), services.certificate())
    {
        web.enrol(name);
        account = web.signIn(name).json();
    }

    // Emplacing replaces any earlier socket and asks for the port anew, so a device can connect
    // again after a restart. The id still comes from the first sign-in.
    void connect(const ServicesProcess& services)
    {
        game.emplace(services.gamePort());
        game->send("reconnect player", {{"externalID", account.value("external_id")}});
    }

    WebClient web;
    QJsonObject account;
    std::optional<OnlineBot> game;
};

class RunningProgramTest : public PlatformTest {
protected:
    void startGame(Device& host, Device& guest) const
    {
        host.connect(services);
        guest.connect(services);
        host.game->send("new table", GameClient::tableRequest());
        const QJsonValue room = host.game->take("new table response").value("roomID");
        guest.game->send("join table", {{"roomID", room}, {"action", "join"}});
        for (Device* device : {&host, &guest}) {
            device->game->take("game starting");
            device->game->send("ready", {{"to_room_id", room}});
        }
        host.game->take("deal_init_letters");
    }

    ServicesProcess services;
};

TEST_F(RunningProgramTest, ResultsAndTicketsOutliveAKillAndAStop)
{
    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    Device anna(services, "anna");
    Device bert(services, "bert");
    const auto history = [&] {
        return anna.web.get(Config::STATS_URL.path + QString("anna"))
            .json()
            .value("history")
            .toArray();
    };

    startGame(anna, bert);
    const QString avatar =
        bert.game->take("players_info")["playersInfo"].toArray().at(0)["avatar"].toString();
    ASSERT_TRUE(avatar.startsWith(services.webRoot()));
    // The address is absolute and get() takes a path, so the root is cut off. A JPEG file starts
    // with FF D8.
    EXPECT_TRUE(bert.web.get(avatar.sliced(services.webRoot().size())).body.startsWith("\xff\xd8"));
    anna.game->sendGame("bag_joker_request");
    EXPECT_EQ(anna.web.charge(anna.account["id"].toInt(), "1"), "19");
    // The table request gives 7 tiles to each of the two players, so 86 left means a set of 100.
    EXPECT_EQ(anna.game->take("bag_joker_response")["bagLetters"].toArray().size(), 86);
    anna.game->sendGame("word_description_request", {{"word", "CATS"}});
    EXPECT_TRUE(
        anna.game->take("word_description_response")["description"].toString().contains("feline"));

    // An empty submission is a pass, and four of them end the game.
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_TRUE(eventually([&] { return anna.game->isOnTurn || bert.game->isOnTurn; }));
        OnlineBot& mover = *(anna.game->isOnTurn ? anna : bert).game;
        mover.submit({});
        mover.take("submit_word_response");
    }
    anna.game->take("game_over");
    ASSERT_EQ(history().size(), 1);

    services.kill();
    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    startGame(anna, bert);
    EXPECT_TRUE(services.stop());

    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    const QJsonArray games = history();
    ASSERT_EQ(games.size(), 2);
    // The newest game comes first: the one that the stop cut short, then the one played to its
    // end.
    EXPECT_EQ(games[0]["is_broken_game"], true);
    EXPECT_EQ(games[1]["is_broken_game"], false);

    // A client may still know the room of a game that went with the old process.
    anna.connect(services);
    anna.game->send("ready", {{"roomID", 1}, {"to_room_id", 1}});
    // drain() joins the names of all frames not yet taken, so this also shows that nothing else
    // came.
    EXPECT_EQ(anna.game->drain(), "restore_failed");
}

} // namespace
