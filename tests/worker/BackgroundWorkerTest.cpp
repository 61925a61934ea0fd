#include "worker/BackgroundWorker.h"

#include "controller/server/Messages.h"
#include "support/Support.h"
#include "support/Tiles.h"

using namespace testing;

void PrintTo(const Placement& result, std::ostream* out)
{
    *out << qPrintable(result.word) << " r" << result.r << " c" << result.c << " " << result.Hpos;
}

namespace {

QJsonArray command(const QString& words, const Letters& tiles, const QString& rack, int id = 1)
{
    Matrix matrix;
    matrix.submitWord(tiles);
    QJsonArray board;
    for (int x = 0; x < BOARD_SIZE; ++x)
        board.append(Messages::column(matrix, x));
    return {"startThinking", QJsonArray::fromStringList(words.split(' ')), board, rack, id};
}

class BackgroundWorkerTest : public Test {
protected:
    CountResult reply() const
    {
        EXPECT_TRUE(eventually([&] { return results->messageAvailable(); }));
        return results->messageAvailable() ? *results->receive() : CountResult();
    }

    QList<Placement> solve(const QString& words, const Letters& tiles, const QString& rack) const
    {
        commands->send(command(words, tiles, rack));
        return reply().results;
    }

    std::shared_ptr<MessageChannel<QJsonValue>> commands =
        std::make_shared<MessageChannel<QJsonValue>>();
    std::shared_ptr<MessageChannel<CountResult>> results =
        std::make_shared<MessageChannel<CountResult>>();
    BackgroundWorker worker{{commands, results}};
};

TEST_F(BackgroundWorkerTest, FirstMovesCoverTheCentreAndStayOnTheBoardLongestFirst)
{
    EXPECT_THAT(solve("a at tee abcdefghi abcdefghit cat", {}, "ABCDEFGHIT"),
                ElementsAre(Placement{7, 6, "abcdefghi", true}, Placement{7, 6, "cat", true},
                            Placement{7, 6, "at", true}));
}

TEST_F(BackgroundWorkerTest, SparseLinesKnowOnlyTheWordsThatTheRackSpells)
{
    const Letters cat = across(6, 7, "CAT");
    EXPECT_THAT(solve("cats", cat, "s"), IsEmpty());
    EXPECT_THAT(solve("cats", cat, "scat"),
                UnorderedElementsAre(Placement{7, 6, "cats", true}, Placement{4, 9, "cats", false},
                                     Placement{7, 6, "cats", false}, Placement{6, 7, "cats", false},
                                     Placement{5, 8, "cats", false}));
    EXPECT_THAT(solve("planet planets", across(4, 7, "PLANET"), "s"),
                ElementsAre(Placement{7, 4, "planets", true}));
}

TEST_F(BackgroundWorkerTest, AParallelWordNeedsEveryCrossWord)
{
    const Placement below{8, 7, "to", true};
    EXPECT_THAT(solve("at to", across(7, 7, "AT"), "ato"), Contains(below));
    EXPECT_THAT(solve("to", across(7, 7, "AT"), "ato"), Not(Contains(below)));
}

TEST_F(BackgroundWorkerTest, AnswersInOrderAndOnlyItsOwnCommand)
{
    commands->send(QJsonValue());
    commands->send(QJsonArray{"stopThinking", 1, 2, 3, 4});
    commands->send(QJsonArray{"startThinking", 5, QJsonArray{QJsonArray{1, "x"}}, true, "-2"});
    commands->send(command("at", {}, "at", 7));
    EXPECT_EQ(reply().clientID, -2);
    EXPECT_EQ(reply().clientID, 7);
    EXPECT_FALSE(results->messageAvailable());
}

TEST_F(BackgroundWorkerTest, SurvivesWithoutItsChannels)
{
    const auto orders = std::make_shared<MessageChannel<QJsonValue>>();
    const BackgroundWorker deaf({nullptr, results});
    const BackgroundWorker mute({orders, nullptr});
    orders->send(command("at", {}, "at"));
    EXPECT_TRUE(eventually([&] { return !orders->messageAvailable(); }));
}

} // namespace
