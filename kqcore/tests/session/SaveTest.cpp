/*
 * Checks how a save turns into JSON and back, and how its inventory, play counters and list of
 * mastered GPCs behave. Many cases feed text through unarchive and compare what archive gives
 * back, which pins the written form down to order and separators. Items and GPCs a case needs are
 * registered first, because an inventory id that is not registered is treated as unknown text. The
 * home-play case sets the fixture's clock before it calls loaded(), since that call reads the
 * time.
 */
#include "GameRecordsFixture.h"

#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORGame.h"

using kqcore::session::PlayerData;
using kqcore::session::Save;
using qorkit::Dynamic;
using qorkit::Ref;

class SaveTest : public GameRecordsTest {
protected:
    Ref<Save> read(const Dynamic& json) {
        Ref<Save> save = qorkit::make<Save>(nullptr, std::string("kq1"));
        save->unarchive(json);
        return save;
    }
    Ref<Save> readInventory(const std::string& text) {
        return read(Dynamic::object({{"inventory", text}}));
    }
};

// The whole JSON text is compared, so key order counts as well as the defaults, and an unset
// current GPC or goal is written as null, not left out. For a fresh save archive(true) writes five
// of the ten keys.
TEST_F(SaveTest, FreshSaveArchivesEveryKeyWithItsDefault) {
    Dynamic json = qorkit::make<Save>(nullptr, std::string("kq2"))->archive();
    EXPECT_EQ(json.toJson(),
              R"({"monster_appearance":"","completion_count":0,"current_gpc":null,"current_goal":null,)"
              R"("inventory":"","game_id":"kq2","app_play_time":0,"app_play_count":0,)"
              R"("app_home_play_count":0,"gpc_data":""})");
    Dynamic partial = qorkit::make<Save>(nullptr, std::string("kq2"))->archive(true);
    EXPECT_EQ(partial.keys(),
              (std::vector<std::string>{"game_id", "app_play_time", "app_play_count", "app_home_play_count", "gpc_data"}));
}

TEST_F(SaveTest, InventoryTextReadsAndWrites) {
    // kite and star are not registered: star is still counted, while kite passes through as
    // unknown text. In the second row bone:2 and bone:3 give 2 + 3 = 5, whereas two plain apples
    // stay one. kite and kite:2 are not merged, since raw entries are not turned into counts.
    useItems({"apple", "bone"});
    struct Case {
        const char* read;
        const char* written;
    } cases[] = {
        {"apple,bone:3,star:5", "apple,bone:3,star:5"},
        {"bone:2,bone:3,apple,apple", "apple,bone:5"},  // counts above 1 add up, single ones do not
        {"apple:0", ""},
        {" apple ,bone:x", "apple"},       // ids are trimmed; a count that is no number adds nothing
        {"", ""},                           // no stray empty entry ...
        {"apple,,", "apple"},               // ... and none from stray commas
        {"kite,apple,kite:2", "apple,kite,kite:2"},  // unknown entries travel raw, after the known ones
    };
    for (const Case& c : cases) {
        Ref<Save> save = readInventory(c.read);
        EXPECT_EQ(save->archive().get("inventory").asString(), c.written) << c.read;
        // Reading what was written is stable.
        EXPECT_EQ(readInventory(c.written)->archive().get("inventory").asString(), c.written) << c.read;
    }
}

TEST_F(SaveTest, StarsSurviveARoundTripWithoutAStarRecord) {
    useItems({"apple"});
    Ref<Save> save = readInventory("");
    save->set_stars(7);
    // The apple is added after the stars yet written before them, so the text does not follow the
    // order of insertion.
    save->addToInventory(kqcore::Content::get("apple"));
    Ref<Save> back = read(save->archive());
    EXPECT_EQ(back->stars, 7);
    EXPECT_EQ(back->archive().get("inventory").asString(), "apple,star:7");
    // A negative amount is clamped to 0 and the setter returns the clamped value. The star entry
    // then stays in the inventory at 0 instead of being removed.
    EXPECT_EQ(back->set_stars(-3), 0);
    EXPECT_EQ(back->inventory().at("star"), 0);
}

TEST_F(SaveTest, UnknownInventoryEntriesAreCappedAtThirty) {
    useItems({"apple"});
    std::string text = "apple";
    // Starting at 100 gives every id three digits, so text order and number order agree. Of u100
    // to u134 the first thirty, up to u129, survive; apple is known and takes none of the thirty
    // places.
    for (int i = 0; i < 35; ++i) text += ",u" + std::to_string(100 + i);
    std::string written = read(Dynamic::object({{"inventory", text}}))->archive().get("inventory").asString();
    std::string expected = "apple";
    for (int i = 0; i < 30; ++i) expected += ",u" + std::to_string(100 + i);
    EXPECT_EQ(written, expected);
}

TEST_F(SaveTest, FieldsReadBackWithOlderKeysAndForms) {
    useGPCs({"s", "qu"});
    // q resolves to the registered GPC qu, and selected_prize is read as the current goal. The old
    // key is accepted on reading but not written again.
    Ref<Save> save = read(Dynamic::parseJson(
        R"({"id":12,"current_gpc":"q","selected_prize":"kite","app_play_time":12.9,"completion_count":2,)"
        R"("app_play_count":4,"app_home_play_count":3,"game_id":"kq3","gpc_data":"s=2:1"})"));
    EXPECT_EQ(save->id, 12);
    ASSERT_TRUE(save->currentGPC);
    EXPECT_EQ(save->currentGPC->token, "qu");
    EXPECT_EQ(save->currentGoal, "kite");
    EXPECT_DOUBLE_EQ(save->playTime, 12.9);
    EXPECT_TRUE(save->monsterNeedsCustomising);
    Dynamic json = save->archive();
    // The play time keeps its fraction in memory but is written as a whole number, cut and not
    // rounded: 12.9 becomes 12.
    EXPECT_EQ(json.get("app_play_time").asInt(), 12);
    EXPECT_EQ(json.get("current_goal").asString(), "kite");
    EXPECT_FALSE(json.has("selected_prize"));
    EXPECT_FALSE(json.has("id"));
    Ref<Save> copy = save->copy();
    // The id is not in the archive, so copy has to carry it over separately; archiving and reading
    // back alone would lose it.
    EXPECT_EQ(copy->id, 12);
    EXPECT_EQ(copy->archive(), json);
    // A missing current GPC leaves the one already set.
    copy->unarchive(Dynamic::object());
    EXPECT_EQ(copy->currentGPC, save->currentGPC);
}

TEST_F(SaveTest, HomePlayIsOutsideSchoolHours) {
    // 2024-01-03 was a Wednesday, 2024-01-07 a Sunday (UTC, offset 0).
    const double wednesday = 1704240000, sunday = 1704585600;
    // The rows sit on both sides of each limit: on the Wednesday 7:59 is home and 8:00 is school,
    // 15:59 is school and 16:00 is home. The start of the school day is thus included and its end
    // excluded. Sunday at 11:00 counts as home because of the day, not the hour.
    struct Case {
        double at;
        int homePlays;
    } cases[] = {
        {wednesday + 15 * 3600 + 59 * 60, 0},
        {wednesday + 16 * 3600, 1},
        {wednesday + 7 * 3600 + 59 * 60, 1},
        {wednesday + 8 * 3600, 0},
        {sunday + 11 * 3600, 1},
    };
    for (const Case& c : cases) {
        clock.wall = c.at;
        // Game time is set apart from wall time: lastSavedAt is stamped with the first, while the
        // home decision uses the second.
        clock.setGameTime(40);
        Ref<Save> save = qorkit::make<Save>();
        save->loaded();
        EXPECT_EQ(save->playCount, 1);
        EXPECT_EQ(save->homePlayCount, c.homePlays) << c.at;
        EXPECT_EQ(save->lastSavedAt, 40);
    }
}

TEST_F(SaveTest, ResetKeepsStatisticsAndEmptiesTheInventory) {
    useItems({"apple"});
    // The text holds one entry of each kind: a known item, stars and an unknown id. The empty
    // archive text after the reset shows that the raw kite entry is dropped too.
    Ref<Save> save = read(Dynamic::parseJson(R"({"inventory":"apple,star:4,kite","completion_count":1,"app_play_count":3})"));
    save->reset();
    EXPECT_TRUE(save->inventory().empty());
    EXPECT_EQ(save->stars, 0);
    EXPECT_EQ(save->archive().get("inventory").asString(), "");
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_EQ(save->playCount, 3);
}

TEST_F(SaveTest, MasteredGPCsAreThoseBeforeTheCurrentOne) {
    std::vector<GPC> g = useGPCs({"s", "a", "t", "p", "i", "n"});
    // The sequence stops at four of the six GPCs, so a result running past its end would show up.
    // Results come newest first: with index 3 current, the list is 2, 1, 0.
    std::vector<GPC> sequence{g[0], g[1], g[2], g[3]};
    struct Case {
        int current;  // index, -1 for none
        int completions;
        std::vector<int> mastered;
    } cases[] = {
        {3, 0, {2, 1, 0}},
        {0, 0, {}},              // nothing is passed yet on the first GPC
        {-1, 0, {3, 2, 1, 0}},   // no current GPC: up to the sequence's end
        {1, 1, {3, 2, 1, 0}},    // after a completion: the whole sequence
    };
    for (const Case& c : cases) {
        Ref<Save> save = qorkit::make<Save>();
        if (c.current >= 0) save->set_currentGPC(g[static_cast<std::size_t>(c.current)]);
        save->completionCount = c.completions;
        std::vector<GPC> expected;
        for (int i : c.mastered) expected.push_back(g[static_cast<std::size_t>(i)]);
        EXPECT_EQ(save->getMasteredGPCs(&sequence), expected) << c.current;
    }
    // Review: the newest two, then the rest weakest first.
    Ref<Save> save = qorkit::make<Save>();
    // With the last GPC current, the five before it are up for review. The successful attempts
    // make g[0] the strongest, which puts it at the very end; g[1] and g[2] have no attempts, and
    // their order is left unchecked.
    save->set_currentGPC(g[5]);
    for (int i = 0; i < 5; ++i) save->attemptedGPC(g[0], true);
    std::vector<GPC> review = save->getMasteredGPCsSortedByPriority(2);
    ASSERT_EQ(review.size(), 5u);
    EXPECT_EQ(review[0], g[4]);
    EXPECT_EQ(review[1], g[3]);
    EXPECT_EQ(review[4], g[0]);
}

TEST_F(SaveTest, InventoryBehavesAsASetUnlessAccumulating) {
    useItems({"apple"});
    Ref<kqcore::data::BaseData> apple = kqcore::Content::get("apple");
    Ref<Save> save = qorkit::make<Save>();
    save->addToInventory(apple);
    save->addToInventory(apple);
    EXPECT_EQ(save->getNumberInInventory(apple), 1);
    save->addToInventory(apple, true, 3);
    EXPECT_EQ(save->getNumberInInventory(apple), 4);
    // Neither a count of 0 nor a null item changes anything, so the 1 + 3 = 4 from before stands.
    save->addToInventory(apple, true, 0);
    save->addToInventory(nullptr, true, 2);
    EXPECT_EQ(save->getNumberInInventory(apple), 4);
    save->removeFromInventory(apple, 3);
    EXPECT_EQ(save->getNumberInInventory(apple), 1);
    // Without a count one piece is removed. That was the last one, so the key disappears instead
    // of staying at 0.
    save->removeFromInventory(apple);
    EXPECT_EQ(save->inventory().count("apple"), 0u);
    EXPECT_TRUE(save->getInventoryContents().empty());
}
