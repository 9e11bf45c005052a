// Phase timelines of numbered inputs and the key-code tables.
#include "qorkit/input/QORInputSet.h"
#include "qorkit/input/QORKey.h"
#include "qorkit/input/QORKeyHelper.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qorkit::input::QORInputSet;
using qorkit::input::QORKey;
using qorkit::input::QORKeyHelper;

namespace {

// Events are letters applied before a frame: 'd' down, 'u' up, '.' nothing; the phase is read
// after the events and before the frame's update, as game code sees it.
struct Timeline {
    const char* name;
    std::vector<std::string> framesEvents;
    std::vector<int> phases;
};

std::vector<int> run(QORInputSet& set, int index, const std::vector<std::string>& frames) {
    std::vector<int> seen;
    for (const auto& events : frames) {
        for (char e : events) {
            if (e == 'd') set.set(index, 2);
            if (e == 'u') set.set(index, 0);
        }
        seen.push_back(set.get(index));
        set.update();
    }
    return seen;
}

}  // namespace

TEST(QORInputSet, PhaseTimelines) {
    const Timeline cases[] = {
        {"press", {"d", ".", "."}, {1, 2, 2}},
        {"release of a held input", {"d", ".", "u", ".", "."}, {1, 2, 2, 3, 0}},
        {"press and release before one frame", {"du", ".", ".", "."}, {1, 2, 3, 0}},
        // Quick taps: each release is seen before the next press, none is lost.
        {"press again while just up", {"d", ".", "u", "d", ".", "."}, {1, 2, 2, 3, 1, 2}},
        {"press again before the release was seen", {"d", ".", "ud", ".", ".", "."}, {1, 2, 2, 3, 1, 2}},
        {"press again after a tap within one frame", {"du", "d", ".", ".", "."}, {1, 2, 3, 1, 2}},
        {"tap, then press again at once", {"dud", ".", ".", "."}, {1, 3, 1, 2}},
        {"taps a frame apart", {"d", "u", "d", "u", ".", ".", "."}, {1, 2, 3, 1, 2, 3, 0}},
        {"repeated down report", {"dd", ".", "."}, {2, 2, 2}},
        {"release alone", {"u", "."}, {0, 0}},
    };
    for (const auto& c : cases) {
        QORInputSet set(4);
        EXPECT_EQ(run(set, 2, c.framesEvents), c.phases) << c.name;
    }
}

TEST(QORInputSet, OutOfRangeReadsUpAndReportsPastTheEndStillAdvance) {
    QORInputSet set(2);
    EXPECT_EQ(set.get(-1), 0);
    EXPECT_EQ(set.get(99), 0);
    EXPECT_FALSE(set.getRaw(99));
    // An input past the initial count widens the set and goes round the whole cycle.
    EXPECT_EQ(run(set, 200, {"du", ".", ".", "."}), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(set.count() >= 201);
}

TEST(QORInputSet, RawValueAndDownFollowReports) {
    QORInputSet set(3);
    set.set(1, 2);
    EXPECT_TRUE(set.getRaw(1));
    EXPECT_TRUE(set.isDown(1));
    set.set(1, 0);
    EXPECT_FALSE(set.getRaw(1));
    EXPECT_TRUE(set.isDown(1));  // still just down until the frame ends
}

TEST(QORKey, CharCodes) {
    struct Case {
        int key;
        bool shift;
        int expected;
    };
    const Case cases[] = {
        {65, false, 97}, {65, true, 65},   {90, false, 122}, {13, false, 0},  {50, true, 64},
        {48, true, 41},  {57, true, 40},   {48, false, 48},  {32, true, 32},  {186, false, 59},
        {186, true, 58}, {191, true, 63},  {222, true, 34},  {220, false, 92}, {112, false, 0},
        {47, false, 0},  {91, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QORKey::toCharCode(c.key, c.shift), c.expected) << c.key << (c.shift ? " shift" : "");
}

TEST(QORKeyHelper, PropertiesTestTheirCodesAndAnEmptyTestThrows) {
    std::vector<int> asked;
    QORKeyHelper helper([&](int code) {
        asked.push_back(code);
        return code == QORKey::Space;
    });
    EXPECT_TRUE(helper.get_space());
    EXPECT_FALSE(helper.get_a());
    EXPECT_FALSE(helper.get_f12());
    EXPECT_FALSE(helper.get_pause());
    EXPECT_EQ(asked, (std::vector<int>{32, 65, 123, 19}));

    QORKeyHelper empty(nullptr);
    try {
        (void)empty.get_enter();
        FAIL();
    } catch (const qorkit::Error& e) {
        EXPECT_EQ(e.message(), "Null Function Pointer");
    }
}
