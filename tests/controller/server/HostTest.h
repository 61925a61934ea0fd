#pragma once

#include "commands/Payloads.h"
#include "controller/server/SinglePlayerController.h"
#include "support/Position.h"
#include "support/Support.h"
#include "support/Tiles.h"
#include "support/TinyWordList.h"

/// A local host and all that it has said. A payload that the screen's records would refuse fails
/// the test.
class HostTest : public PlatformTest, public CommandReceiver {
protected:
    struct Message {
        Milliseconds at;
        QString name;
        QJsonObject data;
    };

    void create(const GameOptions& options);
    void restore(const QJsonObject& snapshot);
    /// Opens the position's first turn and forgets what was said on the way.
    void play(const Position& position);

    void send(const QString& name, const QJsonObject& data = {}, int playerID = 0);
    /// The answer's code; -1 for no answer.
    int submit(const Letters& tiles, int playerID = 0);

    /// The names of the messages since the last call; a status goes by its text.
    QString heard();
    QJsonObject last(const QString& name) const;
    int count(const QString& name) const;
    QString hand(int playerID = 9) const;

    void handleCommand(const QString& code, const QJsonObject& command) override;

    QList<Message> messages;
    QList<int> handedTo;
    QList<SinglePlayerController::Failure> failures;
    std::unique_ptr<SinglePlayerController> host;

private:
    qsizetype m_heard = 0;
};

class TinyHostTest : public HostTest {
protected:
    TinyWordList words{"at cat cats coats cot dog ox so taco tacos tax to toxcast"};
};
