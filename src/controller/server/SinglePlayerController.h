#pragma once

#include "controller/server/RobotDriver.h"
#include "controller/server/SinglePlayerServer.h"

#include <QObject>

/// The host of one solo or pass-to-play game. It answers like the game server, but at once: the
/// receiver is called from within the host's own steps, and so may leave the game but must not
/// destroy the host.
class SinglePlayerController : public QObject, public SinglePlayerServer {
    Q_OBJECT

public:
    enum class Failure { InvalidOptions, DamagedSnapshot, UnreadableWordList };
    Q_ENUM(Failure)

    /// Starts loading the word list. `receiver` must outlive the host.
    SinglePlayerController(const GameOptions& options, CommandReceiver& receiver);

    // Call one of these, once. A refusal sends nothing and emits `failed` before it returns.
    void startGame();
    /// `game` must be of the language and the mode that the host was made for.
    void restoreGame(const QJsonObject& game);

    void handleCommand(const ServerPlayer* client, const QString& name,
                       const QJsonObject& data) override;
    void leave() override;

    /// A snapshot for `restoreGame`, at any moment. Between two turns it shows the game as it will
    /// stand when the next one opens. Nothing before the deal and after the last move.
    std::optional<QJsonObject> save() const;

Q_SIGNALS:
    /// The game cannot go on and has been left. What could be saved before still can.
    void failed(SinglePlayerController::Failure failure);

private:
    void handleCommandToRobot(int id, const QString& name) override;
    void gameFinished(int winnerID, bool isSurrender) override;

    void onWordsLoaded(const WordList::Shared& words);
    void describeWord(int playerID, const QString& word);
    void fail(Failure failure);

    RobotDriver m_robots{*this, m_game, m_words};
};
