/*
 * Checks how a MonsterVisual turns part records and a facing into a rig clip with pictures in its
 * named layers. The fixture loads the monster artwork and registers four hand-written parts; a
 * test dresses a MonsterData in some of them, builds a visual from it and looks at what the
 * container layers hold. Content and the asset library are shared static state, so the order of
 * resetting and loading matters. The last two tests turn to the library itself: one swaps in
 * damaged copies, the other draws the bundled part records from eight directions.
 */
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/runtime/Dynamic.h"
#include "kqtest/ErrorText.h"
#include "kqtest/RunningWorld.h"

#include <gtest/gtest.h>

#include <set>

using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using kqcore::monster::MonsterVisual;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using qorkit::display::QORClip;

namespace {

class MonsterRig : public kqtest::RunningWorld {
protected:
    // Content is reset before part() registers the fixture's records, because a reset after them
    // would take them away again. The artwork definitions are loaded here too, since the visuals
    // look their rigs and pictures up by symbol name.
    void SetUp() override {
        RunningWorld::SetUp();
        Content::resetForTests();
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        arm = part(R"({"id":"arm","part":"arm","assets":"arm_green"})");
        armLeft = part(R"({"id":"armL","part":"arm left","assets":"arm_purple"})");
        body = part(R"({"id":"low","part":"bodylower","assets":"bodylower_green"})");
        face = part(R"({"id":"face","part":"face","assets":{"south":"face_green_front","west":"face_green_side"}})");
    }
    void TearDown() override {
        Content::resetForTests();
        RunningWorld::TearDown();
    }
    Ref<MonsterPartData> part(const char* json) {
        Ref<MonsterPartData> p = make<MonsterPartData>(Dynamic::parseJson(json));
        Content::data().add(p);
        return p;
    }
    // Clearing parts first means the monster wears exactly the given ones, whatever the
    // constructor put there.
    Ref<MonsterData> dressed(const std::vector<Ref<MonsterPartData>>& parts) {
        Ref<MonsterData> m = make<MonsterData>(std::string(""));
        m->parts.clear();
        m->addPartsArray(parts);
        return m;
    }
    // The content the rig's named layer shows, or null when it is empty.
    static nme::display::DisplayObject* shown(const MonsterVisual& v, const char* layer) {
        // The visual must have a rig, as _rig is used without a check. A missing container and an
        // empty one both give null, so a test that expects null cannot tell them apart.
        QORClip* container = v._rig->getChildClip(layer);
        if (!container || !container->getLayer(0)) return nullptr;
        return container->getLayer(0)->content.get();
    }
    Ref<MonsterPartData> arm, armLeft, body, face;
};

TEST_F(MonsterRig, ClipPerFacing) {
    // Eight facings share five clips: 5, 6 and 7 reuse SW, W and NW mirrored. Facing 6, for
    // example, shows MCMonsterW with scaleX -1, where facing 2 shows the same clip with scaleX 1.
    const char* clips[] = {"N", "NW", "W", "SW", "S", "SW", "W", "NW"};
    for (int facing = 0; facing < 8; ++facing) {
        EXPECT_EQ(MonsterVisual::getMonsterClipNameForFacing(facing),
                  std::string("kq.monster.gfx.MCMonster") + clips[facing]);
        Ref<MonsterVisual> v = make<MonsterVisual>(dressed({arm}), facing);
        ASSERT_TRUE(v->_rig) << facing;
        EXPECT_EQ(v->_rig->get_scaleX(), facing >= 5 ? -1 : 1) << facing;
        EXPECT_EQ(v->get_currentAnimation(), "standing");
    }
    // One step outside the range on either side: there is no clip name for 8, and -1 still
    // constructs a visual, only without a rig.
    EXPECT_FALSE(MonsterVisual::getMonsterClipNameForFacing(8));
    EXPECT_FALSE(make<MonsterVisual>(dressed({arm}), -1)->_rig);
}

TEST_F(MonsterRig, PairsMirrorTheirSecondCopy) {
    Ref<MonsterVisual> v = make<MonsterVisual>(dressed({arm}), 4);
    ASSERT_TRUE(shown(*v, "ContainerArmL"));
    ASSERT_TRUE(shown(*v, "ContainerArmR"));
    // One part record fills two layers, and a display object can have only one parent, so each
    // side needs its own copy. The right one is the mirrored one.
    EXPECT_NE(shown(*v, "ContainerArmL"), shown(*v, "ContainerArmR"));
    EXPECT_EQ(shown(*v, "ContainerArmL")->get_scaleX(), 1);
    EXPECT_EQ(shown(*v, "ContainerArmR")->get_scaleX(), -1);

    v = make<MonsterVisual>(dressed({armLeft}), 4);
    ASSERT_TRUE(shown(*v, "ContainerArmL"));
    EXPECT_EQ(shown(*v, "ContainerArmL")->get_scaleX(), 1);
    EXPECT_FALSE(shown(*v, "ContainerArmR"));
}

TEST_F(MonsterRig, FramesPerDirection) {
    struct Case {
        int facing;
        int frame;
    };
    // The frame follows the direction in the order N, NW, W, SW, S. Mirrored facings count back
    // from 8, so 7 shows frame 1 and 5 shows frame 3, while 0 and 4 keep their own number.
    for (const Case c : {Case{7, 1}, Case{0, 0}, Case{5, 3}, Case{4, 4}}) {
        Ref<MonsterVisual> v = make<MonsterVisual>(dressed({body}), c.facing);
        auto* clip = dynamic_cast<QORClip*>(shown(*v, "ContainerBodyLower"));
        ASSERT_TRUE(clip) << c.facing;
        EXPECT_EQ(clip->get_frame(), c.frame) << c.facing;
    }
}

TEST_F(MonsterRig, PartsChangeThePictureOnly) {
    Ref<MonsterData> m = dressed({arm, face});
    Ref<MonsterVisual> v = make<MonsterVisual>(m, 2);
    ASSERT_TRUE(shown(*v, "ContainerFace"));
    // Removing a part from the visual leaves the MonsterData alone, which is why m still has its
    // face afterwards.
    v->removePart("face");
    EXPECT_FALSE(shown(*v, "ContainerFace"));
    EXPECT_TRUE(m->getPart("face"));
    v->addPart(face.get());
    EXPECT_TRUE(shown(*v, "ContainerFace"));
    v->setPart("tail", face.get());  // a slot the rig cannot show

    // A new appearance drops the parts it lacks; none empties the rig.
    v->set_data(dressed({face}));
    EXPECT_FALSE(shown(*v, "ContainerArmL"));
    EXPECT_TRUE(shown(*v, "ContainerFace"));
    v->set_data(nullptr);
    EXPECT_FALSE(shown(*v, "ContainerFace"));
}

TEST_F(MonsterRig, PlaysTheRigsAnimations) {
    Ref<MonsterVisual> v = make<MonsterVisual>(dressed({arm}), 4);
    v->play(std::string("walking"));
    v->update(0.5);
    EXPECT_EQ(v->get_currentAnimation(), "walking");
    EXPECT_TRUE(v->_rig->get_playing());
    v->stop();
    EXPECT_FALSE(v->_rig->get_playing());
}

TEST_F(MonsterRig, MissingArtworkEmptiesTheSlot) {
    // Two ways to have no picture: a record whose assets are null, and one naming a symbol the
    // library lacks. Both must leave the layer empty and the visual usable.
    Ref<MonsterPartData> none = part(R"({"id":"n","part":"face","assets":null})");
    Ref<MonsterPartData> lost = part(R"({"id":"l","part":"leg","assets":"no_such_symbol"})");
    Ref<MonsterVisual> v = make<MonsterVisual>(dressed({none, lost}), 4);
    EXPECT_FALSE(shown(*v, "ContainerFace"));
    EXPECT_FALSE(shown(*v, "ContainerLegL"));
}

// The start-up check of the library, on the built one with one symbol renamed away, or emptied.
TEST_F(MonsterRig, TheLibraryCheckNamesWhatTheMonsterCannotBeDrawnWithout) {
    using qorkit::assets::QORAssets;
    const std::string library = MonsterVisual::LIBRARY;
    const std::string built = QORAssets::getText(library).value_or("");
    auto renamed = [&built](const std::string& className) {
        // The closing quote keeps the match exact, so renaming MCMonsterS does not hit
        // MCMonsterSW. If the name is not in the library, find gives npos and replace throws
        // std::out_of_range, so an outdated case cannot pass unnoticed.
        const std::string from = "\"class_name\":\"" + className + "\"";
        std::string text = built;
        return text.replace(text.find(from), from.size(), "\"class_name\":\"" + className + "_gone\"");
    };
    const struct {
        const char* name;
        std::string json;
        const char* lacks;  // empty when the library serves
    } cases[] = {
        {"whole", built, ""},
        {"no symbols", R"({"library": {}})", "clip kq.monster.gfx.MCMonsterN"},
        {"a facing's rig", renamed("kq.monster.gfx.MCMonsterS"), "clip kq.monster.gfx.MCMonsterS"},
        {"a slot's layer", renamed("ContainerFace"), "layer ContainerFace in clip kq.monster.gfx.MCMonsterN"},
        {"a marker", renamed("placementMarkerBodyBackCentre"),
         "layer placementMarkerBodyBackCentre in clip kq.monster.gfx.MCMonsterN"},
        {"a part's picture", renamed("kq.images.arm_green"), "picture kq.images.arm_green of part arm"},
    };
    for (const auto& c : cases) {
        // The library is dropped before the case's JSON is read under the same name; otherwise a
        // symbol from the case before could stand in for the one renamed away.
        QORAssets::clear();
        QORAssets::unloadDefinitions({library});
        QORAssets::extractDefinitionsFromJSON(Dynamic::parseJson(c.json), library);
        const std::string said = kqtest::errorOf([] { MonsterVisual::requireLibrary(); });
        // An empty lacks expects no error at all. Otherwise the whole message is compared, and it
        // names a single missing thing even when the library has no symbols.
        EXPECT_EQ(said, *c.lacks ? "Unusable monster library " + library + ": no " + c.lacks : "") << c.name;
    }
}

}  // namespace

namespace {

// Every bundled part record draws from every direction: its symbols are in the monster library.
TEST_F(MonsterRig, EveryBundledPartHasArtworkForEveryDirection) {
    // The types are registered before loading, as the loader needs them to turn the JSON into
    // MonsterPartData records.
    Content::registerDataTypes();
    Content::loadJSON({"kqcore/data/other/monster_parts.json"});
    const auto parts = *Content::getAll<MonsterPartData>();
    std::set<std::string> slots;
    for (const Ref<MonsterPartData>& p : parts) {
        slots.insert(*p->part);
        EXPECT_TRUE(MonsterVisual::CONTAINER_NAMES().count(*p->part)) << *p->id;
        for (const char* d : {"north", "northwest", "west", "southwest", "south", "southeast", "east", "northeast"})
            EXPECT_TRUE(qorkit::cast<qorkit::sys::flash::Node>(p->getClipForDirection(d))) << *p->id << " " << d;
    }
    // Each slot was found among the container names above, so equal sizes mean the two sets are
    // the same: no container is left without a part.
    EXPECT_EQ(slots.size(), MonsterVisual::CONTAINER_NAMES().size());
    for (const std::string& slot : slots)
        EXPECT_GE(MonsterPartData::MONSTER_PARTS_BY_PART()[slot].size(), 3u) << slot;
}

}  // namespace
