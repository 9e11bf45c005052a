// Flag sets: automatic bits, explicit ids, the 32-flag limit; and the bit helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nme/utils/SystemLog.h"
#include "qorkit/helpers/QORFlagUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORFlagSet.h"

using qorkit::Dynamic;
using qorkit::Error;
using qorkit::helpers::QORFlagUtils;
using qorkit::support::QORFlagSet;

namespace {
// Collects log lines while in scope. The sink is shared by the whole process and points into this
// object, so the destructor has to clear it; it sets no sink, not whichever one was there before.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() { nme::utils::SystemLog::setSink([this](const std::string& l) { lines.push_back(l); }); }
    ~LogCapture() { nme::utils::SystemLog::setSink(nullptr); }
};

// An empty result means fn threw nothing. Exceptions other than Error pass through and fail the
// test.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}
}  // namespace

TEST(QORFlagSet, RegistersOneBitPerNameUpTo32) {
    QORFlagSet set;
    EXPECT_EQ(set.register_("a"), 1);
    EXPECT_EQ(set.register_("b"), 2);
    // A known name gives back its bit and uses no new one, so the loop below fills exactly bits 2
    // to 31.
    EXPECT_EQ(set.register_("a"), 1);
    EXPECT_EQ(set.getId("never"), -1);
    for (int i = 2; i < 32; ++i) set.register_("f" + std::to_string(i));
    // The 32nd flag takes bit 31, the sign bit, so its id is negative.
    EXPECT_EQ(set.getId("f31"), INT32_MIN);
    EXPECT_EQ(errorOf([&] { set.register_("overflow"); }), "Attempt to register more than 32 flags in an flag set");
    EXPECT_EQ(set.getId("overflow"), -1);
    EXPECT_EQ(set._nextFlagIndex, 32);

    LogCapture log;
    EXPECT_EQ(set.getIdForSet({"a", "f31"}), 1);  // the negative id adds nothing
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Warning: Attempt to get ID for flag 'f31' which hasn't been registered with flag set.");
}

TEST(QORFlagSet, RegisterManyAndExplicitIds) {
    QORFlagSet set;
    // x gets 1 and y gets 2, and the result is their union, 3.
    EXPECT_EQ(set.registerMany(Dynamic::array({"x", "y"})), 3);
    EXPECT_EQ(set.registerMany(Dynamic(7)), 0);
    EXPECT_EQ(set._flagLookup.size(), 2u);

    QORFlagSet ids;
    EXPECT_EQ(errorOf([&] { ids.registerManyWithIds(Dynamic::array({"a", 1, "b"})); }),
              "Attempt to register flag set with id's using an array incorrectly formated, expected [name, int, "
              "name, int...]");
    EXPECT_EQ(errorOf([&] { ids.registerManyWithIds(Dynamic::array({"x", 4, "x", 8})); }),
              "Attempt to either set duplicate flag name x or id 8");
    // Pairs are applied as they are read: x keeps 4 from the first pair although the second one
    // made the call fail.
    EXPECT_EQ(ids.getId("x"), 4);
    // Explicit ids do not advance the index used for automatic bits.
    EXPECT_EQ(ids._nextFlagIndex, 0);

    LogCapture log;
    EXPECT_EQ(set.getIdForSet({"x", "unknown"}), 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(set.getIdForSet({}), 0);
}

TEST(QORFlagUtils, BitHelpers) {
    const int32_t bit31 = INT32_MIN;
    struct Case { int32_t value, flags; bool has, hasAny; };
    // has needs all the asked bits, so asking for none succeeds. hasAny needs an overlap above
    // zero: 2 & 3 is 2, which is not all of 3 but is some of it.
    const Case cases[] = {
        {3, 1, true, true},
        {3, 0, true, false},
        {1 | bit31, 1 | bit31, true, false},  // overlap including bit 31 reads negative
        {2, 3, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QORFlagUtils::has(c.value, c.flags), c.has) << c.value << "," << c.flags;
        EXPECT_EQ(QORFlagUtils::hasAny(c.value, c.flags), c.hasAny) << c.value << "," << c.flags;
    }
    // The index wraps at 32: 33 lands on bit 1, giving 2.
    EXPECT_EQ(QORFlagUtils::setBitAtIndex(0, 33, true), 2);
    // 7 is binary 111; clearing bit 1 leaves 101, which is 5.
    EXPECT_EQ(QORFlagUtils::setBitAtIndex(7, 1, false), 5);
    EXPECT_TRUE(QORFlagUtils::getBit(bit31, 31));
    EXPECT_FALSE(QORFlagUtils::getBit(bit31, 30));
    EXPECT_EQ(QORFlagUtils::unsetBits(7, 2), 5);
    EXPECT_EQ(QORFlagUtils::setBits(4, 1), 5);
}
