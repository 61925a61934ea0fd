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

BackgroundWorker::BackgroundWorker(SharedProperties channels)
    : m_channels(std::move(channels))
    , m_thread([this](const std::stop_token& stop) { listen(stop); })
{
}

void BackgroundWorker::listen(const std::stop_token& stop) const
{
    if (m_channels.incomingCommandChannel) {
        while (const auto message = m_channels.incomingCommandChannel->receive(stop))
            handleCommandMessage(*message, stop);
    }
    qCDebug(console, "BACKGROUND::NO MSG");
}

void BackgroundWorker::handleCommandMessage(const QJsonValue& message,
                                            const std::stop_token& stop) const
{
    if (message[0] != "startThinking") {
        qCDebug(console, "BACKGRUOND: null message:%s",
                message.isArray() ? qUtf8Printable(Json::toText(message[0])) : "null");
        return;
    }
    qCDebug(console, "BACKGROUND::Start thinking..");
    runSolver(message, stop);
}

void BackgroundWorker::runSolver(const QJsonValue& command, const std::stop_token& stop) const
{
    if (!m_channels.resultChannel) {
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
    if (stop.stop_requested()) {
        qCDebug(console, "BACKGROUND:: channels NULL at end. EXIT");
        return;
    }
    qCDebug(console).nospace() << "BACKGROUND:: SOLVER EXITED. numresults:" << results.size();
    m_channels.resultChannel->send({results, Json::toInt(command[4])});
}
