/*
 * Checks how monster parts are read from JSON and how a monster is put together from them. Each
 * record goes through the MonsterPartData constructor into the content library and is also listed
 * by slot in a shared pool; MonsterData then draws on these to decode an archive of
 * comma-separated ids or to choose parts at random. Records must therefore be loaded before a
 * monster that should wear them is built. The stores are shared between tests, so the fixture
 * resets them on both sides of each one.
 */
#include "kqcore/Content.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqtest/ErrorText.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;

namespace {

class MonsterRecords : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        Content::resetForTests();
    }
    void TearDown() override {
        // ArchiveRoundTrip installs a generator that lives on its own stack, so the pointer has to
        // be cleared once that test is over.
        qorkit::Random::setCurrent(nullptr);
        Content::resetForTests();
        qorkit::ResetHooks::resetAll();
    }
    // A part record read from JSON text and held by the content library.
    Ref<MonsterPartData> load(const std::string& json) {
        Ref<MonsterPartData> part = make<MonsterPartData>(Dynamic::parseJson(json));
        Content::data().add(part);
        return part;
    }
    // The JSON is joined from plain text, so id and slot must not hold quotes or backslashes. The
    // asset is named after the id: "arm1" gives the picture "kq.images.arm1".
    Ref<MonsterPartData> part(const std::string& id, const std::string& slot) {
        return load(R"({"id":")" + id + R"(","part":")" + slot + R"(","assets":")" + id + R"("})");
    }
    // Two records for each core slot: "<slot>1" and "<slot>2".
    void loadCoreParts() {
        for (const std::string& slot : MonsterData::CORE_BODY_PARTS()) {
            part(slot + "1", slot);
            part(slot + "2", slot);
        }
    }
};

// Reduces a monster to its slot and id pairs, so two monsters can be compared by content even when
// they are separate objects.
std::map<std::string, std::string> ids(const MonsterData& m) {
    std::map<std::string, std::string> out;
    for (const auto& [slot, p] : m.parts) out[slot] = *p->id;
    return out;
}

TEST_F(MonsterRecords, AssetsFillEveryDirection) {
    struct Case {
        const char* assets;
        std::map<std::string, std::string> expected;  // without the "kq.images." prefix
    };
    // A plain string serves all eight directions. In an object, west also serves east, and the
    // remaining gaps take the north or south picture that was given: with north "n" and west "w",
    // northwest becomes "n", not "w".
    const Case cases[] = {
        {R"("x")", {{"north", "x"}, {"northwest", "x"}, {"west", "x"}, {"southwest", "x"}, {"south", "x"},
                    {"southeast", "x"}, {"east", "x"}, {"northeast", "x"}}},
        {R"({"south":"s"})", {{"north", "s"}, {"northwest", "s"}, {"west", "s"}, {"southwest", "s"}, {"south", "s"},
                              {"southeast", "s"}, {"east", "s"}, {"northeast", "s"}}},
        {R"({"north":"n","west":"w"})", {{"north", "n"}, {"northwest", "n"}, {"west", "w"}, {"southwest", "n"},
                                         {"south", "n"}, {"southeast", "n"}, {"east", "w"}, {"northeast", "n"}}},
        // A record's own east is overwritten by its west.
        {R"({"south":"s","west":"w","east":"e"})", {{"north", "s"}, {"northwest", "s"}, {"west", "w"},
                                                    {"southwest", "s"}, {"south", "s"}, {"southeast", "s"},
                                                    {"east", "w"}, {"northeast", "s"}}},
    };
    for (const Case& c : cases) {
        Ref<MonsterPartData> p = load(std::string(R"({"id":"p","part":"arm","assets":)") + c.assets + "}");
        ASSERT_TRUE(p->assets) << c.assets;
        std::map<std::string, std::string> expected;
        for (const auto& [d, a] : c.expected) expected[d] = "kq.images." + a;
        EXPECT_EQ(*p->assets, expected) << c.assets;
        // The flag tells the two forms apart: it is true when the JSON value opens with a quote,
        // meaning one asset for all directions, and false for an object.
        EXPECT_EQ(p->directionsAreFrames, std::string(c.assets)[0] == '"') << c.assets;
    }
}

TEST_F(MonsterRecords, FieldsAndErrors) {
    // An explicit null is accepted and leaves the part without a picture, so the lookups give
    // nothing; leaving the key out altogether is refused below.
    Ref<MonsterPartData> p = load(R"({"id":"a","part":"face","cost":12,"assets":null})");
    EXPECT_EQ(p->cost, 12);
    EXPECT_EQ(*p->part, "face");
    EXPECT_FALSE(p->assets);
    EXPECT_FALSE(p->getClipForDirection("south"));
    EXPECT_FALSE(p->getRepresentativeAsset());
    // A record without a cost is free.
    EXPECT_EQ(load(R"({"id":"b","part":"face","assets":null})")->cost, 0);

    EXPECT_EQ(kqtest::errorOf([] { make<MonsterPartData>(Dynamic::parseJson(R"({"id":"c","part":"arm"})")); }),
              "Error: 'assets' either doesn't exist.");
    // A missing id must raise an error too, but its wording is left open: an empty text would mean
    // that nothing was thrown.
    EXPECT_NE(kqtest::errorOf([] { make<MonsterPartData>(Dynamic::parseJson(R"({"part":"arm","assets":"x"})")); }),
              "");
    // Neither refused record joined the pool.
    EXPECT_EQ(MonsterPartData::MONSTER_PARTS_BY_PART()["arm"].size(), 0u);
}

TEST_F(MonsterRecords, ReloadingReplacesInsteadOfDuplicating) {
    Ref<MonsterPartData> first = part("a", "arm");
    part("b", "arm");
    // The same id and slot again: the new record takes over the old one's place in the list, so
    // "a" stays ahead of "b" and the count stays at two.
    Ref<MonsterPartData> again = part("a", "arm");
    const auto& arms = MonsterPartData::MONSTER_PARTS_BY_PART()["arm"];
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0], again);
    EXPECT_EQ(*arms[1]->id, "b");
    // A record that moved to another slot leaves the old one.
    part("a", "leg");
    EXPECT_EQ(MonsterPartData::MONSTER_PARTS_BY_PART()["arm"].size(), 1u);
    EXPECT_EQ(MonsterPartData::MONSTER_PARTS_BY_PART()["leg"].size(), 1u);
}

TEST_F(MonsterRecords, NullOrEmptyArchiveGivesARandomMonster) {
    loadCoreParts();
    part("hat", "top of head");
    for (const std::optional<std::string>& archive : {std::optional<std::string>(), std::optional<std::string>("")}) {
        MonsterData m(archive);
        // Six is one part for each core slot. The hat is loaded as well, but its slot is optional
        // and a random monster does not get it.
        EXPECT_EQ(m.parts.size(), 6u);
        for (const std::string& slot : MonsterData::CORE_BODY_PARTS()) EXPECT_TRUE(m.getPart(slot)) << slot;
        EXPECT_FALSE(m.getPart("top of head"));
    }
}

TEST_F(MonsterRecords, ArchiveRoundTrip) {
    loadCoreParts();
    part("hat", "top of head");
    // The later record of a slot wins; unknown ids are dropped; missing core slots are filled.
    qorkit::ScriptedRandom random({0.99});
    // 0.99 picks the second of two records, so the slots the archive leaves open get "bodyupper2",
    // "leg2" and so on, and the result can be written out in full.
    qorkit::Random::setCurrent(&random);
    MonsterData m(std::string("arm1,arm2,nothing,face1,hat"));
    EXPECT_EQ(ids(m), (std::map<std::string, std::string>{{"arm", "arm2"},
                                                          {"face", "face1"},
                                                          {"bodyupper", "bodyupper2"},
                                                          {"bodylower", "bodylower2"},
                                                          {"leg", "leg2"},
                                                          {"topsides", "topsides2"},
                                                          {"top of head", "hat"}}));
    // The archive has to name the filled-in and optional parts too. If "face1" were lost, the slot
    // would be filled again with "face2" and the comparison would fail.
    MonsterData back(m.archive());
    EXPECT_EQ(ids(back), ids(m));

    Ref<MonsterData> c = m.copy();
    EXPECT_EQ(ids(*c), ids(m));
    EXPECT_EQ(c->save, nullptr);
    // The copy has its own table of parts, so taking one off it leaves the original dressed.
    c->removePart("arm");
    EXPECT_TRUE(m.getPart("arm"));

    MonsterData empty{std::string("")};
    // Building from an empty archive gives a random monster, so the parts are cleared by hand to
    // get one that wears nothing.
    empty.parts.clear();
    EXPECT_EQ(empty.archive(), "");
}

TEST_F(MonsterRecords, PartsAndLookups) {
    loadCoreParts();
    // The arm is fixed by the archive and the other core slots are filled at random, so the checks
    // below rely on the arm and on the empty hat slot.
    MonsterData m(std::string("arm1"));
    Ref<MonsterPartData> sameId = make<MonsterPartData>(Dynamic::parseJson(R"({"id":"arm1","part":"arm","assets":"z"})"));
    // A separate object with another picture still counts as worn, because its id matches; "arm2"
    // does not, although it belongs to the same slot.
    EXPECT_TRUE(m.hasPart(sameId.get()));
    EXPECT_FALSE(m.hasPart(Content::get<MonsterPartData>("arm2").get()));
    EXPECT_FALSE(m.hasPart(part("hat", "top of head").get()));

    // The arm's asset was given as a plain string, so the facing passed here makes no difference
    // to the picture.
    EXPECT_EQ(m.getAssetForBodyPart("arm", 6), "kq.images.arm1");
    EXPECT_FALSE(m.getAssetForBodyPart("top of head", 4));

    // The null entry is passed over and the hat after it is still added, while "arm2" replaces the
    // arm already worn.
    m.addPartsArray({Content::get<MonsterPartData>("arm2"), nullptr, Content::get<MonsterPartData>("hat")});
    EXPECT_EQ(*m.getPart("arm")->id, "arm2");
    EXPECT_TRUE(m.getPart("top of head"));

    // A slot no record uses leaves the monster as it is.
    const auto before = ids(m);
    m.randomisePart("tail");
    EXPECT_EQ(ids(m), before);
    // Randomising keeps the optional parts.
    m.randomise();
    EXPECT_TRUE(m.getPart("top of head"));
}

}  // namespace
