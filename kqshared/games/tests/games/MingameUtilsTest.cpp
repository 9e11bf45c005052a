/*
 * Checks the placement, overlap and answer-option helpers of MingameUtils on bare objects, without
 * running a world. The fixture runs the reset hooks before a test and resets the log and Phonics
 * after it, because both are shared between tests. Log lines are gathered in the fixture, so a
 * test can demand a complaint as well as silence.
 */
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/QORObject.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kqcore::games::utils::MingameUtils;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

MingameUtils::Objects objects(int n) {
    MingameUtils::Objects out;
    for (int i = 0; i < n; ++i) out.push_back(make<QORObject>());
    return out;
}

// Rounds to whole points, so a tiny error from the circle's sine and cosine still compares equal
// to 0.
std::vector<std::pair<long, long>> positions(const MingameUtils::Objects& list) {
    std::vector<std::pair<long, long>> out;
    for (const auto& o : list) out.emplace_back(std::lround(o->get_position().x), std::lround(o->get_position().y));
    return out;
}

class MingameUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        // The sink holds a pointer to this fixture and must not be called after the test is over.
        kqcore::Log::setSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        kqcore::Log::resetForTests();
        kqcore::Phonics::reset();
    }
    std::vector<std::string> log;
};

TEST_F(MingameUtilsTest, PlacesInCircleAndLine) {
    auto circle = objects(4);
    MingameUtils::placeInCircle(circle, {0, 0}, 100);
    // Object i of 4 lies at i * 90 degrees, with x = 100 * sin and y = 100 * cos: the first at (0,
    // 100), the second at (100, 0).
    EXPECT_EQ(positions(circle), (std::vector<std::pair<long, long>>{{0, 100}, {100, 0}, {0, -100}, {-100, 0}}));
    auto line = objects(2);
    MingameUtils::placeInLine(line, {0, 0}, {100, 0});
    // Each object takes the middle of its equal share of the line: two shares of 50 give 25 and
    // 75, so neither end is occupied.
    EXPECT_EQ(positions(line), (std::vector<std::pair<long, long>>{{25, 0}, {75, 0}}));
    auto area = objects(20);
    MingameUtils::placeInArea(area, {10, 20}, {30, 60});
    // The near edges belong to the area, the far edges do not.
    for (const auto& o : area) {
        EXPECT_GE(o->get_position().x, 10);
        EXPECT_LT(o->get_position().x, 30);
        EXPECT_GE(o->get_position().y, 20);
        EXPECT_LT(o->get_position().y, 60);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(MingameUtilsTest, BadInputMovesNothingAndSaysSo) {
    auto two = objects(2);
    two[0]->setPosition(5, 6);
    // Four kinds of bad input: an end with one coordinate, an empty corner, an empty list and a
    // centre with one coordinate. Each logs the same line once.
    MingameUtils::placeInLine(two, {0, 0}, {100});
    MingameUtils::placeInArea(two, {}, {1, 1});
    MingameUtils::placeInCircle({}, {0, 0}, 10);
    MingameUtils::placeInCircle(two, {0}, 10);
    EXPECT_EQ(positions(two), (std::vector<std::pair<long, long>>{{5, 6}, {0, 0}}));
    EXPECT_EQ(log, std::vector<std::string>(4, "no objects to place"));
}

TEST_F(MingameUtilsTest, OverlapCallbackForEveryPairAMajor) {
    auto as = objects(2);
    auto bs = objects(3);
    std::string calls;
    // The flag is ignored, so only the pairs and their order are fixed: 2 * 3 objects give six
    // calls.
    MingameUtils::isAInAreaOfB(as, bs, [&](QORObject* a, QORObject* b, bool) {
        calls += std::to_string(a == as[0].get() ? 0 : 1) + (b == bs[0].get() ? "a" : b == bs[1].get() ? "b" : "c");
    });
    EXPECT_EQ(calls, "0a0b0c1a1b1c");
}

TEST_F(MingameUtilsTest, OptionsEndWithTheTarget) {
    MingameUtils::GPCList gpcs;
    for (const char* t : {"s", "a", "t", "p", "i"})
        gpcs.push_back(make<kqcore::phonics::GPCData>(qorkit::Dynamic::object({{"grapheme", t}, {"phoneme", t}})));
    kqcore::Phonics::init(gpcs, std::nullopt);
    MingameUtils::GPCList targets{gpcs[0]};
    MingameUtils::GPCList others(gpcs.begin() + 1, gpcs.end());
    // The target counts towards the total: 3 gives two others and then the target. Asking for 9
    // gives 5, as there are no more GPCs.
    for (int count : {2, 3, 9}) {
        SCOPED_TRACE(count);
        auto options = MingameUtils::getGPCOptions(targets, others, count);
        EXPECT_EQ(options.size(), static_cast<std::size_t>(std::min(count, 5)));
        EXPECT_EQ(options.back(), gpcs[0]);
        EXPECT_EQ(std::count(options.begin(), options.end(), gpcs[0]), 1);
    }
}

}  // namespace
