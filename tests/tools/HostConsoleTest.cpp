/*
 * Drives the host console as a child process, one JSON request per line and one line of JSON in
 * answer. A single game is played, saved, left, restored and replayed, so the steps build on each
 * other and their order matters.
 */
#include "support/Support.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

TEST(HostConsoleTest, ReplaysAGameAndGoesOnAfterErrors)
{
    QProcess console;
    console.start(HOST_CONSOLE);
    const auto askRaw = [&](const QByteArray& line) {
        console.write(line + '\n');
        EXPECT_TRUE(eventually([&] { return console.canReadLine(); }));
        // As a QJsonValue the answer can be indexed in a chain, and an absent key gives undefined
        // instead of a crash.
        return QJsonValue(QJsonDocument::fromJson(console.readLine()).object());
    };
    const auto ask = [&](const QJsonObject& request) {
        return askRaw(QJsonDocument(request).toJson(QJsonDocument::Compact));
    };
    const QJsonObject newGame = json("{'seed': 5, 'new': {'lang': 'en', 'numPlayers': 2,"
                                     "'numTiles': 7, 'timeToThink': 30, 'robotLevel': 1}}");

    EXPECT_TRUE(ask({{"advance", 1}})["error"].isString());
    const QJsonValue started = ask(newGame);
    EXPECT_EQ(started["messages"][2]["name"], "letters_list_response");
    EXPECT_EQ(started["self"], 9);
    EXPECT_TRUE(started["saved"].isNull());
    const QJsonValue played = ask({{"advance", 100'000}});
    // A message bears the time at which it came up, 300, not the 100'000 at which the step ended.
    EXPECT_EQ(played["messages"][0]["at"], 300);

    for (const char* line :
         {"", "[1]", "{}", R"({"advance": -1})", R"({"new": {}})", R"({"restore": {}})"})
        EXPECT_TRUE(askRaw(line)["error"].isString()) << line;
    // Still at 100'000: the bad lines above neither moved the clock nor ended the game.
    EXPECT_EQ(ask({{"send", "bag_joker_request"}})["messages"][0]["at"], 100'000);
    EXPECT_EQ(ask({{"leave", true}})["saved"], played["saved"]);

    EXPECT_EQ(ask({{"restore", played["saved"]}})["messages"][0]["at"], 0);
    EXPECT_EQ(ask({{"advance", 10'000'000}})["ended"], true);

    // The seed is the same, so the answers must be too, even after another game has run in this
    // process.
    EXPECT_EQ(ask(newGame), started);
    EXPECT_EQ(ask({{"advance", 100'000}}), played);

    console.closeWriteChannel();
    EXPECT_TRUE(console.waitForFinished());
    EXPECT_EQ(console.exitCode(), 0);
}

} // namespace
