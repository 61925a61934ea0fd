/*
 * Runs a local host on a test clock and records what it says, so that tests can check names,
 * payloads and times. create() wires a host to the fixture, restore() fills one from a snapshot,
 * and play() goes on to the first open turn. Requests go in through send(), and what the host says
 * comes back through handleCommand() into the list that heard(), last() and count() read.
 */
#include "HostTest.h"

#include "commands/incoming/StrictRecords.h"

namespace {

template <typename Record>
void readAs(const QJsonObject& payload)
{
    EXPECT_NO_THROW(Record{payload}) << testing::PrintToString(payload);
}

const QHash<QString, void (*)(const QJsonObject&)> strictRecords{
    {"start", readAs<StartGame>},
    {"status", readAs<UpdateStatusLabel>},
    {"update_history", readAs<UpdateHistory>},
    {"update_players_points", readAs<UpdatePoints>},
    {"update_bag_tiles", readAs<UpdateBagTiles>},
    {"current_player_turn", readAs<CurrentPlayerTurn>},
    {"letter_response", readAs<LetterResponse>},
    {"letters_list_response", readAs<LettersListResponse>},
    {"swap_response", readAs<SwapLetterResponse>},
    {"replace_joker_response", readAs<ReplaceJokerResponse>},
    {"search_dictionary_response", readAs<QueryDictionaryResponse>},
    {"word_description_response", readAs<WordDescriptionResponse>},
    {"bag_joker_response", readAs<BagJokerResponse>},
    {"game_over", readAs<GameOver>},
};

} // namespace

void HostTest::create(const GameOptions& options)
{
    host = std::make_unique<SinglePlayerController>(options, *this);
    host->passClientHandler = [this](int id) { handedTo.append(id); };
    QObject::connect(host.get(), &SinglePlayerController::failed,
                     [this](auto failure) { failures.append(failure); });
    // handedTo and failures are not reset here, so they add up over several hosts within one test.
    messages.clear();
    m_heard = 0;
}

void HostTest::restore(const QJsonObject& snapshot)
{
    create(GameOptions::fromSavedGame(snapshot));
    host->restoreGame(snapshot);
}

void HostTest::play(const Position& position)
{
    restore(snapshotOf(position));
    // A turn opens three seconds after a restore. A failed assertion below leaves only this
    // function, not the calling test.
    clock.advance(3000ms);
    ASSERT_EQ(count("play"), 1);
    messages.clear();
}

void HostTest::send(const QString& name, const QJsonObject& data, int playerID)
{
    // Player 0 stands for host->self(), which changes with the turn when people share the device.
    host->handleCommand(playerID ? host->getPlayerByID(playerID) : host->self(), name, data);
}

int HostTest::submit(const Letters& tiles, int playerID)
{
    // Counting first tells a new answer from an older one, which last() would find just as well.
    const int answers = count("submit_word_response");
    send("submit_word_request", {{"word", Payloads::boardLetters(tiles)}}, playerID);
    return count("submit_word_response") > answers
               ? last("submit_word_response")["errorCode"].toInt()
               : -1;
}

QString HostTest::heard()
{
    QStringList names;
    // exchange() moves the mark to the end and gives mid() the old one, so each message is heard
    // once.
    for (const Message& message : messages.mid(std::exchange(m_heard, messages.size())))
        names.append(message.name == "status" ? message.data["status"].toString() : message.name);
    return names.join(' ');
}

QJsonObject HostTest::last(const QString& name) const
{
    // Searched from the back, so the newest wins. With no match, a field of the empty object reads
    // as 0 through toInt().
    const auto found = std::ranges::find(messages.rbegin(), messages.rend(), name, &Message::name);
    return found == messages.rend() ? QJsonObject() : found->data;
}

int HostTest::count(const QString& name) const
{
    return static_cast<int>(std::ranges::count(messages, name, &Message::name));
}

QString HostTest::hand(int playerID) const
{
    QString text;
    for (const LetterVO& tile : host->getPlayerByID(playerID)->currentLetters)
        text += tile.isJoker() ? "?" : tile.character;
    return text;
}

void HostTest::handleCommand(const QString& code, const QJsonObject& command)
{
    if (const auto read = strictRecords.value(code))
        read(command);
    messages.append({clock.elapsed(), code, command});
}
