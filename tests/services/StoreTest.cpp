#include "services/store/Store.h"

#include "services/store/Accounts.h"
#include "services/store/Elo.h"
#include "services/store/SignIns.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

class StoreTest : public PlatformTest {
protected:
    /// Returns the ticket. Ids count from 1.
    QString addPlayer(const QString& name)
    {
        return store.database().transact([&](Sql& sql) {
            return SignIns(sql).open(Accounts(sql).create(name), "https://localhost").ticket;
        });
    }

    QTemporaryDir folder;
    Store store{folder.path()};
};

class ChargesTest : public PlatformTest {
protected:
    void claim(AccountId account, int price, QObject* owner = qApp)
    {
        charges.claim(account, price, owner, [this](bool isPaid) { verdicts.append(isPaid); });
    }

    Charges charges;
    QList<bool> verdicts;
};

} // namespace

TEST(EloTest, PointsMoveByTheSurpriseOfTheResult)
{
    EXPECT_THAT(Elo::after({{1400, 1}, {1000, 2}}), ElementsAre(1403, 997));
    EXPECT_THAT(Elo::after({{1400, 2}, {1000, 1}}), ElementsAre(1371, 1029));
    EXPECT_THAT(Elo::after({{1400, 1}, {1000, 1}}), ElementsAre(1387, 1013));
    EXPECT_EQ(Elo::rankOf(0), 1);
    EXPECT_EQ(Elo::rankOf(1050), 2);
    EXPECT_EQ(Elo::rankOf(9000), 6);
}

TEST_F(StoreTest, TheWinnerComesFirstAndWhoLeftLast)
{
    const QStringList tickets{addPlayer("a"), addPlayer("b"), addPlayer("c"), addPlayer("d")};
    store.record({clock.now(), 60s, {{1, 300, true}, {2, 90}, {3, 90}, {4, -5}}, 3});

    const Statistics leaver =
        store.database().transact([](Sql& sql) { return Results(sql).statisticsOf(1); });
    EXPECT_EQ(leaver.games, 1);
    EXPECT_EQ(leaver.wins, 0);
    EXPECT_THAT(leaver.history.at(0).winners, ElementsAre("c"));
    QList<int> elo;
    for (const QString& ticket : tickets)
        elo.append(store.identify(ticket).value().elo);
    EXPECT_THAT(elo, ElementsAre(984, 1005, 1016, 995));
}

TEST_F(StoreTest, AFailedRecordLeavesNothingBehind)
{
    addPlayer("a");
    store.record({clock.now(), 60s, {{1, 10}, {99, 0}}, 1});
    EXPECT_EQ(
        store.database().transact([](Sql& sql) { return Results(sql).statisticsOf(1).games; }), 0);
}

TEST_F(StoreTest, TheGameThreadDoesNotWaitForABusyDatabase)
{
    const QString ticket = addPlayer("a");
    addPlayer("b");
    QSemaphore isWriting;
    QSemaphore mayFinish;
    store.database().transactLater([&](Sql& sql) {
        Accounts(sql).charge(1, 1);
        isWriting.release();
        EXPECT_TRUE(mayFinish.tryAcquire(1, 30'000));
    });
    isWriting.acquire();
    store.record({clock.now(), 60s, {{1, 10}, {2, 0}}, 1});
    EXPECT_EQ(store.identify(ticket).value().elo, 1000);

    mayFinish.release();
    store.database().transact([](Sql&) {});
    EXPECT_EQ(store.identify(ticket).value().elo, 1016);
}

TEST_F(StoreTest, TableIdsRunOnAcrossRestarts)
{
    EXPECT_EQ(store.reserveTableIds(10), 1);
    EXPECT_EQ(Store(folder.path()).reserveTableIds(5), 11);

    store.database().transact([](Sql& sql) {
        sql.change("UPDATE table_ids SET last = ?", {std::numeric_limits<int>::max() - 3});
    });
    EXPECT_EQ(store.reserveTableIds(5), 1) << "rather than past the largest";

    store.database().transact([](Sql& sql) {
        sql.change("DROP TABLE table_ids");
        sql.change("PRAGMA user_version = 1");
    });
    EXPECT_EQ(Store(folder.path()).reserveTableIds(5), 1'000'001) << "a file of the first version";
}

TEST_F(StoreTest, AnAccountKeepsOnlyItsLatestSignIns)
{
    const QString oldest = addPlayer("a");
    const QString others = addPlayer("b");
    const auto signIn = [](Sql& sql) { SignIns(sql).open(1, "https://localhost"); };
    for (int i = 1; i < SignIns::MOST_PER_ACCOUNT; ++i)
        store.database().transact(signIn);
    EXPECT_TRUE(store.identify(oldest));
    store.database().transact(signIn);
    EXPECT_FALSE(store.identify(oldest));
    EXPECT_TRUE(store.identify(others));
}

TEST_F(ChargesTest, AChargePaysOnceWhetherItComesFirstOrSecond)
{
    charges.announce(1, 2);
    clock.advance(Charges::WINDOW - 1ms);
    claim(1, 2);
    EXPECT_THAT(verdicts, ElementsAre(true));

    claim(1, 2);
    claim(1, 2);
    clock.advance(Charges::WINDOW - 1ms);
    charges.announce(1, 2);
    clock.advance(1ms);
    EXPECT_THAT(verdicts, ElementsAre(true, true, false));
}

TEST_F(ChargesTest, OtherChargesDoNotPay)
{
    charges.announce(1, 2);
    clock.advance(Charges::WINDOW);
    claim(1, 2);
    charges.announce(1, 1);
    charges.announce(2, 2);
    clock.advance(Charges::WINDOW);
    EXPECT_THAT(verdicts, ElementsAre(false));
}

TEST_F(ChargesTest, AClaimWhoseOwnerHasGoneUsesUpNothing)
{
    claim(1, 2, std::make_unique<QObject>().get());
    charges.announce(1, 2);
    EXPECT_TRUE(verdicts.isEmpty());
    claim(1, 2);
    EXPECT_THAT(verdicts, ElementsAre(true));
}
