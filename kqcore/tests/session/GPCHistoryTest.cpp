#include "GameRecordsFixture.h"

#include "kqcore/session/GPCAttemptsData.h"
#include "kqcore/session/GPCPerformanceData.h"

using kqcore::session::GPCAttemptsData;
using kqcore::session::GPCPerformanceData;

class GPCHistoryTest : public GameRecordsTest {};

TEST_F(GPCHistoryTest, AttemptsKeepTheNewestAnswersAsBits) {
    GPCPerformanceData history(25);
    EXPECT_EQ(history._maxAttemptsMask, 0x1FFFFFF);
    GPCAttemptsData entry(25, history._maxAttemptsMask);
    for (bool right : {true, false, true}) entry.storeAttempt(right);  // oldest first
    EXPECT_EQ(entry._data, 5);
    EXPECT_TRUE(entry.getAttempt(0));
    EXPECT_FALSE(entry.getAttempt(1));
    EXPECT_EQ(entry.archive(), "3:5");
    EXPECT_DOUBLE_EQ(entry.getSuccessRatio(5), 2.0 / 3);

    GPCAttemptsData full(25, history._maxAttemptsMask);
    for (int i = 0; i < 30; ++i) full.storeAttempt(i < 5);  // five right, then 25 wrong
    EXPECT_EQ(full.attempts, 25);
    EXPECT_EQ(full._data, 0);
    for (int i = 0; i < 5; ++i) full.storeAttempt(true);
    EXPECT_DOUBLE_EQ(full.getSuccessRatio(10), 0.5);  // only the newest ten count
    EXPECT_EQ(full.getSuccessRatio(0), 0);             // no answers to count: no division
    EXPECT_EQ(GPCAttemptsData(25, 0x1FFFFFF).getSuccessRatio(5), 0);
}

TEST_F(GPCHistoryTest, EntryTextIsReadOnlyWhenItHasTwoPieces) {
    struct Case {
        const char* text;
        int attempts;
        int data;
    } cases[] = {
        {"3:5", 3, 5},
        {"x:y", 0, 0},    // not numbers
        {"1:2:3", 7, 9},  // unchanged
        {"12", 7, 9},     // unchanged
    };
    for (const Case& c : cases) {
        GPCAttemptsData entry(25, 0x1FFFFFF);
        entry.attempts = 7;
        entry._data = 9;
        entry.unarchive(c.text);
        EXPECT_EQ(entry.attempts, c.attempts) << c.text;
        EXPECT_EQ(entry._data, c.data) << c.text;
    }
}

TEST_F(GPCHistoryTest, HistoryTextSkipsUnknownAndMalformedEntries) {
    std::vector<GPC> g = useGPCs({"a", "b"});
    GPCPerformanceData history(25);
    history.unarchive("a=2:3,zz=1:1,b");
    EXPECT_EQ(history.archive(), "a=2:3");
    history.unarchive("a=1:2:3,b=x:y");
    EXPECT_EQ(history.archive(), "a=2:3,b=0:0");
    history.unarchive(std::nullopt);
    EXPECT_EQ(history.size(), 2u);

    GPCPerformanceData fresh(25);
    EXPECT_EQ(fresh.archive(), "");
    EXPECT_EQ(fresh.getSuccessRatio(g[0]), 0);
    EXPECT_EQ(fresh.size(), 0u);  // asking for a ratio makes no entry
    EXPECT_EQ(fresh.getAttemptsForGPC(g[0]), 0);
    EXPECT_EQ(fresh.archive(), "a=0:0");
}

TEST_F(GPCHistoryTest, PriorityPutsTheWeakestAndTheUnansweredFirst) {
    std::vector<GPC> g = useGPCs({"x", "y", "z", "w"});
    GPCPerformanceData history(25);
    for (bool right : {true, true, true, true, false}) history.storeAttempt(g[0], right);  // 0.8
    for (bool right : {true, false, false, false, false}) history.storeAttempt(g[1], right);  // 0.2
    for (int round = 0; round < 20; ++round) {
        std::vector<GPC> order = history.getGPCsSortedByPriority({g[0], g[1], g[2], g[3]});
        ASSERT_EQ(order.size(), 4u);
        // z and w have no history (ratio 0), in either order.
        EXPECT_TRUE((order[0] == g[2] && order[1] == g[3]) || (order[0] == g[3] && order[1] == g[2]));
        EXPECT_EQ(order[2], g[1]);
        EXPECT_EQ(order[3], g[0]);
    }
    EXPECT_EQ(history.size(), 2u);
}
