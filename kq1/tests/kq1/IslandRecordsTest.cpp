// The island records on the bundle's phonics content: the table's letter sounds, practice words and
// tricky words, and what a record keeps of groups that do not resolve.
#include "ChapterFixture.h"

#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/map/MapData.h"

#include <gtest/gtest.h>

#include <set>

namespace kq1_test {
namespace {

using kq1::world::IslandData;

std::vector<std::string> textsOf(const std::optional<IslandData::WordList>& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& w : *list) out.push_back(w ? w->word : "<null>");
    return out;
}

class IslandRecords : public ChapterFixture {};

TEST_F(IslandRecords, TheTableHoldsTheEditionsThirtyOneLetterSoundsInTeachingOrder) {
    open();  // the edition's maps
    const KQ1Chapter::IslandList islands = KQ1Chapter::buildIslands();
    ASSERT_EQ(islands.size(), 8u);
    std::string tokens;
    for (const auto& island : islands) {
        EXPECT_TRUE(island->map) << island->id;
        EXPECT_EQ(island->map ? island->map->id.value_or("") : "", "map_" + island->id);
        for (const auto& g : island->gpcs) tokens += (g ? g->token : std::string("<null>")) + " ";
    }
    EXPECT_EQ(tokens, "s a t p i n m d g o c k ck e u r h b f ff l ll ss j qu v w x y z zz ");

    const IslandData& meadow = *islands[0];
    EXPECT_EQ(meadow.id, "kq1_meadow");
    EXPECT_TRUE(meadow.words.empty());
    EXPECT_FALSE(meadow.trickyWord);
    EXPECT_TRUE(islands[2]->words.empty());

    const IslandData& sea = *islands[3];
    ASSERT_EQ(sea.words.size(), 4u);
    EXPECT_EQ(textsOf(sea.words[0]), (std::vector<std::string>{"sock", "tick", "kick"}));
    ASSERT_TRUE(sea.trickyWord);
    EXPECT_EQ(sea.trickyWord->word, "no");

    // The desert's tricky word is the one letter "i".
    EXPECT_EQ(islands[5]->words.size(), 3u);
    ASSERT_TRUE(islands[5]->trickyWord);
    EXPECT_EQ(islands[5]->trickyWord->word, "i");
}

// A letter sound's three practice words are three words, each holding the sound and made only of
// the sounds taught by then.
TEST_F(IslandRecords, PracticeWordsDifferAndUseOnlyTheSoundsTaughtByThen) {
    open();
    std::set<const kqcore::phonics::GPCData*> taught;
    for (const auto& island : KQ1Chapter::buildIslands()) {
        for (std::size_t i = 0; i < island->gpcs.size(); ++i) {
            const kqcore::phonics::GPCData* sound = island->gpcs[i].get();
            taught.insert(sound);
            if (island->words.size() != island->gpcs.size() || !island->words[i]) continue;
            std::set<std::string> seen;
            for (const auto& word : *island->words[i]) {
                ASSERT_TRUE(word) << island->id;
                EXPECT_TRUE(seen.insert(word->word).second) << island->id << " repeats " << word->word;
                EXPECT_TRUE(word->hasGPC(sound)) << word->word << " lacks " << sound->token;
                for (const auto& g : word->gpcs())
                    EXPECT_TRUE(taught.count(g.get())) << word->word << " on " << island->id << ": " << g->token;
            }
        }
    }
}

TEST_F(IslandRecords, WhatDoesNotResolveIsLeftOutOrNull) {
    IslandData island("kq1_test", "map_none", {{"s", "sock", "notaword"}, {"a", "notaword"}, {"notagpc"}}, "notaword");
    EXPECT_FALSE(island.map);
    ASSERT_EQ(island.gpcs.size(), 3u);
    EXPECT_TRUE(island.gpcs[0]);
    EXPECT_FALSE(island.gpcs[2]);
    ASSERT_EQ(island.words.size(), 2u);
    EXPECT_EQ(textsOf(island.words[0]), (std::vector<std::string>{"sock"}));
    EXPECT_FALSE(island.words[1]);
    EXPECT_FALSE(island.trickyWord);
}

}  // namespace
}  // namespace kq1_test
