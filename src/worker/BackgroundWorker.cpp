/*
 * Answers solver commands on a separate thread. The thread sleeps on the command channel, takes
 * one message at a time, unpacks its JSON, lets a fresh solver search and sends the results back
 * with the command's id. One stop token is handed down the whole way, so a stop ends the waiting
 * as well as a running search.
 */
#include "worker/BackgroundWorker.h"

#include "client/core/utils/Json.h"

#include <QJsonArray>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(console, "quillory.worker", QtInfoMsg)

Matrix readBoard(const QJsonValue& columns)
{
    Squares squares;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            // Indexing a JSON value that is missing or of another type gives undefined, and that
            // gives an empty text, so a short or malformed board reads as empty squares. A
            // character of mere spaces counts as empty too.
            const QString character = columns[x][y]["character"].toString().trimmed();
            if (!character.isEmpty())
                squares[x][y] = LetterVO{.character = character, .xIndex = x, .yIndex = y};
        }
    }
    Matrix matrix;
    matrix.setMatrix(std::move(squares));
    return matrix;
}

QString describe(const Matrix& matrix)
{
    QStringList squares;
    for (const std::optional<LetterVO>& tile : matrix.getAllLetters())
        squares.append(tile ? tile->character : QString());
    return squares.join(',');
}

} // namespace

// The thread must stay the last member: it starts at once and reads the two channels, and it is
// destroyed first, which requests the stop and joins while they still exist.
BackgroundWorker::BackgroundWorker(SharedProperties channels)
    : m_commands(std::move(channels.incomingCommandChannel))
    , m_results(channels.resultChannel)
    , m_thread([this](const std::stop_token& stop) { listen(stop); })
{
}

void BackgroundWorker::listen(const std::stop_token& stop) const
{
    std::uint64_t heard = 0;
    // Without a command channel the loop never starts and the thread simply ends.
    while (m_commands && m_commands->waitForMessage(heard, stop))
        handleCommandMessage(stop);
}

void BackgroundWorker::handleCommandMessage(const std::stop_token& stop) const
{
    const std::optional<QJsonValue> message = m_commands->receive();
    if (!message) {
        qCDebug(console, "BACKGROUND::NO MSG");
        return;
    }
    if ((*message)[0] != "startThinking") {
        qCDebug(console, "BACKGRUOND: null message:%s",
                message->isArray() ? qUtf8Printable(Json::toText((*message)[0])) : "null");
        return;
    }
    qCDebug(console, "BACKGROUND::Start thinking..");
    runSolver(*message, stop);
}

void BackgroundWorker::runSolver(const QJsonValue& command, const std::stop_token& stop) const
{
    // Spares the search when nobody is left to read it. The channel is locked only afterwards, so
    // a long search does not prolong its life.
    if (m_results.expired()) {
        qCDebug(console, "BACKGROUND:: channels NULL. EXIT");
        return;
    }
    QStringList words;
    for (const auto& word : command[1].toArray())
        words.append(word.toString());
    const Matrix matrix = readBoard(command[2]);
    const QString rack = command[3].toString();
    qCDebug(console).noquote().nospace()
        << "BACKGROUND::NEW SOLVER EXECUTED: dictWords: " << words.size() << " robotLtrs:" << rack
        << " ltrs:" << describe(matrix);

    const QList<Placement> results = AI(words, matrix, rack).calculateResults(stop);
    // A stopped search returns only what it had found by then, which must not go out as a full
    // answer.
    if (stop.stop_requested()) {
        qCDebug(console, "BACKGROUND:: stopped. EXIT");
        return;
    }
    const std::shared_ptr<MessageChannel<CountResult>> channel = m_results.lock();
    if (!channel) {
        qCDebug(console, "BACKGROUND:: channels NULL at end. EXIT");
        return;
    }
    qCDebug(console).nospace() << "BACKGROUND:: SOLVER EXITED. numresults:" << results.size();
    channel->send({results, Json::toInt(command[4])});
}
