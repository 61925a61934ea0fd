/*
 * Turns one JSON request line into one JSON answer and drives a single-player game between the
 * two. Each accepted request acts on the current controller, which sends its commands back through
 * handleCommand; these pile up until answer hands them over and empties the list. Game time moves
 * only by request, so a game must be opened before the others work.
 */
#include "HostConsole.h"

#include "controller/server/SavedGame.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace {

// In milliseconds this is 31,536,000,000; a longer span is refused, not cut down.
constexpr Milliseconds MAX_ADVANCE = 24h * 365;

struct BadRequest {
    QString text;
};

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw BadRequest{complaint};
}

} // namespace

QJsonObject HostConsole::answer(const QByteArray& line)
{
    try {
        // Malformed text gives a null document, so an empty line fails the same check as an array.
        const QJsonDocument request = QJsonDocument::fromJson(line);
        require(request.isObject(), "the line is not a JSON object");
        carryOut(request.object());
    } catch (const BadRequest& error) {
        return {{"error", error.text}};
    }
    // m_host is set here: open assigns it, and the other branches go through host(), which throws
    // without a game.
    const std::optional<QJsonObject> saved = m_host->save();
    return {{"messages", std::exchange(m_messages, {})},
            {"self", m_host->self()->id},
            {"ended", m_host->gameEnded()},
            {"saved", saved ? QJsonValue(*saved) : QJsonValue()}};
}

void HostConsole::carryOut(const QJsonObject& request)
{
    // One action per line, first match wins: with both "send" and "advance", the clock stays put.
    if (request.contains("new") || request.contains("restore")) {
        open(request);
    } else if (request["send"].isString()) {
        host().handleCommand(host().self(), request["send"].toString(),
                             request["message"].toObject());
    } else if (request.contains("advance")) {
        // A string or a fraction such as 0.5 becomes -1 and fails the range check.
        const Milliseconds span(request["advance"].toInteger(-1));
        require(span >= 0ms && span <= MAX_ADVANCE,
                "advance takes whole milliseconds, up to a year");
        // Throws before the clock moves if there is no game.
        host();
        m_clock.advance(span);
    } else {
        require(request["leave"].toBool(), "expected new, restore, send, advance or leave");
        host().leave();
    }
}

void HostConsole::open(const QJsonObject& request)
{
    const bool isNew = request.contains("new");
    const QJsonObject game = request[isNew ? "new" : "restore"].toObject();
    // The checks come before the first assignment, so a refused request leaves the running game in
    // place.
    require(isNew || SavedGame::read(game), "the snapshot is damaged");
    const auto options = isNew ? GameOptions::fromParams(game) : GameOptions::fromSavedGame(game);
    require(options.isValid(), "the options are out of range");
    const QFileInfo list(WordList::pathOf(options.lang));
    require(list.isReadable() && list.size() > 0, "cannot read " + list.filePath());

    m_random.seed(request["seed"].toInteger(1));
    // Taken before the controller exists, so its messages count from zero: opened at 5000, one
    // sent at 5500 has "at" 500.
    m_hostStarted = m_clock.elapsed();
    m_host =
        std::make_unique<SinglePlayerController>(options, static_cast<CommandReceiver&>(*this));
    if (isNew)
        m_host->startGame();
    else
        m_host->restoreGame(game);
    m_clock.advance(0ms); // Loads the word list.
}

SinglePlayerController& HostConsole::host() const
{
    require(m_host != nullptr, "there is no game yet");
    return *m_host;
}

void HostConsole::handleCommand(const QString& code, const QJsonObject& command)
{
    const qint64 at = (m_clock.elapsed() - m_hostStarted).count();
    m_messages.append(QJsonObject{{"at", at}, {"name", code}, {"message", command}});
}

void HostConsole::NoWeb::transfer(const WebRequest& /*request*/, Completion complete)
{
    // The failure goes through a timer, not a direct call from inside transfer.
    m_answers.after(0ms, [complete = std::move(complete)] {
        complete(WebFailure{0, "the console has no web"});
    });
}
