#pragma once

#include "commands/CommandReceiver.h"
#include "commands/incoming/LenientRecords.h"
#include "commands/incoming/StrictRecords.h"

#include <QObject>
#include <QPointer>

class GameTable;

/// Applies the in-game commands of the game server, or of the local host, to the table that shows.
/// It knows nothing of the rules. A command whose record cannot be built is dropped.
class CommandHandler : public QObject, public CommandReceiver {
    Q_OBJECT

public:
    static CommandHandler& getInstance();

    /// A `timeout` in the payload delays the command, which then lapses if its table goes first.
    void handleCommand(const QString& code, const QJsonObject& command) override;

    /// Null between two games, when commands are ignored.
    QPointer<GameTable> view;

private:
    explicit CommandHandler(QObject* parent);

    void apply(const QString& code, const QJsonObject& command);

    template <auto handler>
    void read(const QJsonObject& command);

    // The course of the game: CommandHandler.cpp
    void startGame(const StartGame& start);
    void updateStatus(const UpdateStatusLabel& label);
    void updateBagTiles(const UpdateBagTiles& bag);
    void currPlayerTurn(const CurrentPlayerTurn& turn);
    void play(const QJsonObject&);
    void turnSkipped(const QJsonObject&);
    void timeoutCmd(const QJsonObject&);
    void submitWordResponse(const SubmitWordResponse& response);
    void wrongSpell(const WrongSpellCommand& spelling);
    void dictResp(const QueryDictionaryResponse& response);
    void wordDescrResp(const WordDescriptionResponse& response);
    void restoreFailed(const QJsonObject&);
    void showStatus(const QString& status);

    // Who plays, and how they fare: CommandHandlerPlayers.cpp
    void playersInfo(const QJsonObject& command);
    void updatePoints(const UpdatePoints& points);
    void updateHistoryRec(const UpdateHistory& move);
    void roomMsg(const QJsonObject& command);
    void onUserLeft(const QJsonObject& command);
    void onUserJoined(const QJsonObject& command);
    void gameOverRec(const GameOver& result);

    // Tiles: CommandHandlerTiles.cpp
    void dealInitLetters(const DealInitLetters& deal);
    void letterResponse(const LetterResponse& response);
    void swapLetter(const SwapLetterResponse& response);
    void replJokerRes(const ReplaceJokerResponse& response);
    void lettersList(const LettersListResponse& response);
    void newWordConstructed(const NewWordConstructed& move);
    void updateBoardNow(const UpdateBoard& update);
    void boardResetResponseNow(const BoardResetResponse& reset);
    void bagJokerResp(const BagJokerResponse& response);
    void seeOthersJokerResp(const SeeOthersJokerResponse& response);
    void setPlrLetters(const QJsonArray& letters);
    void hintAtJoker();
    void alertOn(quint32 errorCode, std::initializer_list<std::pair<int, const char*>> texts);
};
