// The bundle's phonics data set, loaded the way start-up loads it: every record links, every word
// splits into known GPCs, and the selection queries find words for early learning goals.
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/trickys/TrickyData.h"

#include "kqtest/BundleAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

using kqcore::Content;
using kqcore::Phonics;
using kqcore::phonics::GPCData;
using kqcore::phonics::WordData;
using kqcore::trickys::TrickyData;

namespace {

class DataSetTest : public ::testing::Test {
protected:
    // The loaded content is shared by the whole suite, so it is set up once here and not for each
    // test. The reset comes first so that nothing left by an earlier suite in the same process
    // mixes with the bundle's records.
    static void SetUpTestSuite() {
        qorkit::ResetHooks::resetAll();
        kqtest::BundleAssets::installed();
        Content::init();
    }
    static void TearDownTestSuite() { qorkit::ResetHooks::resetAll(); }
};

TEST_F(DataSetTest, EveryRecordLoadsAndLinks) {
    ASSERT_GE(Phonics::gpcs().size(), 98u);
    ASSERT_GE(Phonics::words().size(), 100u);
    for (const auto& gpc : Phonics::gpcs()) {
        // Looking the record up by its id must give back this very object, so two GPCs sharing an
        // id would fail here for at least one of them.
        EXPECT_EQ(Content::get<GPCData>(*gpc->id), gpc) << *gpc->id;
        EXPECT_TRUE(gpc->demoWord.get()) << gpc->token << " has no demo word";
    }
    auto trickys = Content::getAll<TrickyData>();
    ASSERT_TRUE(trickys);
    for (const auto& t : *trickys) {
        ASSERT_TRUE(t->word) << *t->id;
        EXPECT_TRUE(t->word->isTricky()) << *t->id;
    }
}

TEST_F(DataSetTest, EveryWordSplitsIntoKnownGPCs) {
    for (const auto& word : Phonics::words()) {
        // Splitting a word can throw. Catching it inside the loop turns the throw into a failure
        // carrying the error's message, and the remaining words are still checked.
        try {
            EXPECT_FALSE(word->gpcs().empty()) << word->word;
        } catch (const qorkit::Error& e) {
            ADD_FAILURE() << e.message();
        }
    }
}

TEST_F(DataSetTest, EarlyGoalsFindWords) {
    // The queries draw at random, and a fixed seed makes each run pick the same words.
    qorkit::MersenneRandom seeded(5);
    qorkit::Random::setCurrent(&seeded);
    // The first twelve letters taught, with d the newest.
    const auto taught = Phonics::getGPCs({"s", "a", "t", "p", "i", "n", "m", "d", "g", "o", "c", "k"});
    ASSERT_EQ(taught.size(), 12u);
    EXPECT_GE(Phonics::getWordsForGPCs(taught, 0, 2, 5).size(), 8u);
    const auto targets = Phonics::getGPCs({"d"});
    const auto picked = Phonics::getPriorityWordsForGPCs(targets, &taught, 3, 10, 2, 5);
    ASSERT_EQ(picked.size(), 10u);
    // The only target is d, so a picked word made purely of other taught letters is a failure.
    for (const auto& w : picked) EXPECT_TRUE(w->hasGPC(targets[0].get())) << w->word;
    const auto set = Phonics::getGPCSetFromSet(&taught, 4, true, &targets, true);
    EXPECT_EQ(set.size(), 4u);
    qorkit::Random::setCurrent(nullptr);
}

}  // namespace
