/*
 * Tests the word-finding worker from outside: JSON commands go in on one channel, and placements
 * come back on another. `solve` makes the round trip for tests that care about the words found.
 * `Console` captures the worker's log lines, which are the only sign of outcomes that send no
 * reply, and lets a test step in at a chosen line.
 */
#include "worker/BackgroundWorker.h"

#include "controller/server/Messages.h"
#include "support/Support.h"
#include "support/Tiles.h"

#include <QLoggingCategory>

#include <mutex>

using namespace testing;

// Kept out of the unnamed namespace, where GoogleTest's lookup by argument type would not find it.
void PrintTo(const Placement& result, std::ostream* out)
{
    *out << qPrintable(result.word) << " r" << result.r << " c" << result.c << " " << result.Hpos;
}

namespace {

// Builds the array in the order name, words, board, rack, id. The board is sent column by column,
// with x as the outer index. Words are split at single spaces.
QJsonArray command(const QString& words, const Letters& tiles, const QString& rack, int id = 1)
{
    Matrix matrix;
    matrix.submitWord(tiles);
    QJsonArray board;
    for (int x = 0; x < BOARD_SIZE; ++x)
        board.append(Messages::column(matrix, x));
    return {"startThinking", QJsonArray::fromStringList(words.split(' ')), board, rack, id};
}

/// What the workers write to their console, on whichever thread.
class Console {
public:
    Console()
    {
        QLoggingCategory::setFilterRules("quillory.worker.debug=true");
        // A Qt message handler is a plain function, so the state is static and outlives each test.
        // Clearing it keeps out the lines of the test before, and only one console may exist at a
        // time.
        s_lines.clear();
        s_previous = qInstallMessageHandler(&Console::record);
    }
    ~Console()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules({});
        onLine = nullptr;
    }
    Q_DISABLE_COPY_MOVE(Console)

    QStringList lines() const
    {
        const std::lock_guard lock(s_mutex);
        return s_lines;
    }

    /// Called on the writing thread, before the worker goes on.
    static inline std::function<void(const QString&)> onLine;

private:
    static void record(QtMsgType /*type*/, const QMessageLogContext& context, const QString& line)
    {
        if (QByteArrayView(context.category) != "quillory.worker")
            return;
        if (onLine)
            onLine(line);
        // Locked only after `onLine` has returned, so that a callback may call `lines` without a
        // deadlock. It will not find the current line there yet.
        const std::lock_guard lock(s_mutex);
        s_lines.append(line);
    }

    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

class BackgroundWorkerTest : public Test {
protected:
    CountResult reply() const
    {
        EXPECT_TRUE(eventually([&] { return results->messageAvailable(); }));
        // After a wait that failed, a default result lets the test go on to its own checks instead
        // of reading an empty channel.
        return results->messageAvailable() ? *results->receive() : CountResult();
    }

    QList<Placement> solve(const QString& words, const Letters& tiles, const QString& rack) const
    {
        commands->send(command(words, tiles, rack));
        return reply().results;
    }

    // Declared before the worker and so destroyed after it, which keeps the capture in place for
    // as long as the worker can write.
    Console console;
    std::shared_ptr<MessageChannel<QJsonValue>> commands =
        std::make_shared<MessageChannel<QJsonValue>>();
    std::shared_ptr<MessageChannel<CountResult>> results =
        std::make_shared<MessageChannel<CountResult>>();
    BackgroundWorker worker{{commands, results}};
};

TEST_F(BackgroundWorkerTest, FirstMovesCoverTheCentreAndStayOnTheBoardLongestFirst)
{
    // "tee" needs two E's and the rack has one. From the start at 6, nine letters end at 14, while
    // the ten of "abcdefghit" would run off the board.
    EXPECT_THAT(solve("a at tee abcdefghi abcdefghit cat", {}, "ABCDEFGHIT"),
                ElementsAre(Placement{7, 6, "abcdefghi", true}, Placement{7, 6, "cat", true},
                            Placement{7, 6, "at", true}));
}

TEST_F(BackgroundWorkerTest, SparseLinesKnowOnlyTheWordsThatTheRackSpells)
{
    const Letters cat = across(6, 7, "CAT");
    // The S alone would turn CAT into "cats", yet the word is not found until the rack spells all
    // of it. The placements marked false cross at 7: c at 7+0, a at 6+1, t at 5+2, and s at 4+3,
    // where it also completes "cats" across.
    EXPECT_THAT(solve("cats", cat, "s"), IsEmpty());
    EXPECT_THAT(solve("cats", cat, "scat"),
                UnorderedElementsAre(Placement{7, 6, "cats", true}, Placement{4, 9, "cats", false},
                                     Placement{7, 6, "cats", false}, Placement{6, 7, "cats", false},
                                     Placement{5, 8, "cats", false}));
    // Six tiles on the line are enough for the single S to be tried.
    EXPECT_THAT(solve("planet planets", across(4, 7, "PLANET"), "s"),
                ElementsAre(Placement{7, 4, "planets", true}));
}

TEST_F(BackgroundWorkerTest, AParallelWordNeedsEveryCrossWord)
{
    // Under AT, the T makes "at" with the A above it, and the O makes "to" with the T. Without
    // "at" in the word list the placement has to go.
    const Placement below{8, 7, "to", true};
    EXPECT_THAT(solve("at to", across(7, 7, "AT"), "ato"), Contains(below));
    EXPECT_THAT(solve("to", across(7, 7, "AT"), "ato"), Not(Contains(below)));
}

TEST_F(BackgroundWorkerTest, AnswersInOrderAndOnlyItsOwnCommand)
{
    // The first two commands get no reply. The third has wrong types throughout but is still
    // answered, with its id read from the text "-2".
    commands->send(QJsonValue());
    commands->send(QJsonArray{"stopThinking", 1, 2, 3, 4});
    commands->send(QJsonArray{"startThinking", 5, QJsonArray{QJsonArray{1, "x"}}, true, "-2"});
    commands->send(command("at", {}, "at", 7));
    EXPECT_EQ(reply().clientID, -2);
    EXPECT_EQ(reply().clientID, 7);
    EXPECT_FALSE(results->messageAvailable());
}

TEST_F(BackgroundWorkerTest, AWorkerThatFindsTheCommandTakenSaysSo)
{
    const auto noMessage = [&] { return console.lines().count("BACKGROUND::NO MSG"); };
    {
        // Both workers wait on the same channels and either may take the command, so the test
        // counts the loser's line without asking who wrote it.
        const BackgroundWorker second({commands, results});
        commands->send(command("at", {}, "at"));
        EXPECT_EQ(reply().clientID, 1);
        EXPECT_TRUE(eventually([&] { return noMessage() == 1; }));
    }
    EXPECT_EQ(noMessage(), 1) << "a worker that stops has not missed a message";
    EXPECT_FALSE(results->messageAvailable());
}

TEST_F(BackgroundWorkerTest, AReplyThatNobodyCanReadIsNotSent)
{
    // Runs on the worker's thread, so the channel disappears after the solving and before the
    // sending. The first command finds it missing at the end, the second at the start.
    Console::onLine = [&](const QString& line) {
        if (line.startsWith("BACKGROUND::NEW SOLVER EXECUTED"))
            results.reset();
    };
    const auto hasSaid = [&](const char* line) {
        return eventually([&] { return console.lines().contains(line); });
    };
    commands->send(command("at", {}, "at"));
    EXPECT_TRUE(hasSaid("BACKGROUND:: channels NULL at end. EXIT"));
    commands->send(command("at", {}, "at"));
    EXPECT_TRUE(hasSaid("BACKGROUND:: channels NULL. EXIT"));
}

TEST_F(BackgroundWorkerTest, SurvivesWithoutItsChannels)
{
    // A channel of its own, so that the fixture's worker cannot take the command. It must be
    // emptied even though `mute` has nowhere to answer.
    const auto orders = std::make_shared<MessageChannel<QJsonValue>>();
    const BackgroundWorker deaf({nullptr, results});
    const BackgroundWorker mute({orders, nullptr});
    orders->send(command("at", {}, "at"));
    EXPECT_TRUE(eventually([&] { return !orders->messageAvailable(); }));
}

} // namespace
