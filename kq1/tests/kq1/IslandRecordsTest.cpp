// The island records on the bundle's phonics content: the table's letter sounds, practice words and
// tricky words, and what a record keeps of groups that do not resolve.
#include "ChapterFixture.h"

#include "kqcore/phonics/WordData.h"
#include "kqcore/world/map/MapData.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(textsOf(sea.words[0]), (std::vector<std::string>{"sock", "tick", "lock"}));
    ASSERT_TRUE(sea.trickyWord);
    EXPECT_EQ(sea.trickyWord->word, "no");

    // Repeated words stay repeated; the desert's tricky word is the one letter "i".
    EXPECT_EQ(textsOf(islands[6]->words[2]), (std::vector<std::string>{"van", "van", "van"}));
    EXPECT_EQ(islands[5]->words.size(), 3u);
    ASSERT_TRUE(islands[5]->trickyWord);
    EXPECT_EQ(islands[5]->trickyWord->word, "i");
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
