/*
 * Tests the trace log's size limit, the map that treats a missing value as no entry, and the
 * random helpers, whose results are counted over many rounds and compared with an even spread.
 */
#include "client/core/utils/HashMap.h"
#include "client/core/utils/Utils.h"
#include "client/core/utils/UtilsAPI.h"
#include "support/Support.h"
#include "utils/Utils.h"

#include <QRegularExpression>

namespace {

using Utilities = PlatformTest;

TEST_F(Utilities, TheTraceLogKeepsItsNewestEntriesWhole)
{
    UtilsAPI::traceText(QString(1'000'000, u'語'));
    EXPECT_TRUE(UtilsAPI::traceTexts().endsWith("語<br />"));
    for (int i = 0; i < 3000; ++i)
        UtilsAPI::traceText(QString(50, u'Ж') + QString::number(i));

    // The limit counts UTF-8 bytes, not characters, and Ж takes two. Old entries go whole, so the
    // log opens with a time stamp and leaves less than 200 bytes unused.
    const QString log = UtilsAPI::traceTexts();
    EXPECT_LE(log.toUtf8().size(), UtilsAPI::TRACE_LIMIT);
    EXPECT_GT(log.toUtf8().size(), UtilsAPI::TRACE_LIMIT - 200);
    EXPECT_TRUE(
        log.contains(QRegularExpression(R"(^\[NOW Sun Jan 7 09:05:00 \S+ 2024\]Ж+\d+<br />\[)")));
    EXPECT_TRUE(log.endsWith("Ж2999<br />"));
}

TEST_F(Utilities, AMapCountsOnlyKeysWithValues)
{
    HashMap<int, QString> map;
    EXPECT_EQ(map.put(9, "a"), std::nullopt);
    EXPECT_EQ(map.put(9, "b"), "a");
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.get(9), "b");
    // Putting no value under a new key adds nothing, and under an existing key it removes the
    // entry.
    EXPECT_EQ(map.put(7, std::nullopt), std::nullopt);
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.put(9, std::nullopt), "b");
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(map.get(9), std::nullopt);
}

TEST_F(Utilities, ChanceIsEvenAndStaysInRange)
{
    std::map<QList<int>, int> shuffles;
    std::map<QList<int>, int> picks;
    std::map<int, int> numbers;
    for (int i = 0; i < 6000; ++i) {
        QList<int> list{1, 2, 3};
        ++picks[core::Utils::getNRandomObjectsFromArray(list, 2)];
        ++shuffles[Utils::shuffle(list)];
        ++numbers[Utils::randRange(-2, 3)];
    }
    // Three items have 6 orders and 6 ordered pairs, and -2 to 3 are 6 numbers: each should come
    // about 1000 times in 6000 rounds, so 900 leaves room for chance.
    const auto sixEvenShares = testing::AllOf(
        testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(900))));
    EXPECT_THAT(shuffles, sixEvenShares);
    EXPECT_THAT(picks, sixEvenShares);
    EXPECT_THAT(numbers, sixEvenShares);
    EXPECT_EQ(numbers.begin()->first, -2);
    EXPECT_EQ(Utils::randRange(0, -1), 0);
}

} // namespace
