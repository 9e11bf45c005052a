/*
 * Plays a hungry beast mission inside the test map, from its activation by the monster to the
 * start of the second round. The fixture loads the phonics data and the map before it builds the
 * world, and collects log lines for the tests to count. Both tests make a mission from a JSON
 * text, activate it and then step frames until it reaches a given state.
 */
#include "ExploringFixture.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/HungryBeast.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "kqcore/world/objects/Star.h"

using kqcore::world::missions::HungryBeast;
using kqcore::world::missions::MissionWorld;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Beast : world_test::ExploringFixture<MissionWorld> {
    std::vector<std::string> warnings;
    Ref<MissionWorld> makeWorld() override {
        kqcore::Content::loadJSON({"kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json"});
        // Takes what the line above has just loaded, so the two cannot change places.
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
        kqcore::Content::data().add(kqcore::world::objects::Star::objectData());
        kqcore::Content::loadJSON({"kqworld/data/test_map.json"});
        kqcore::Log::setSink([this](const std::string& l) { warnings.push_back(l); });
        Ref<MissionWorld> w = qorkit::make<MissionWorld>(save);
        // Without collision mode the monster would not walk, and the mission waits for her to
        // reach its start.
        w->useQORCollision = true;
        w->setData(kqcore::Content::get<kqcore::world::map::MapData>("map_test"), "kqworld/assets/maps/test");
        return w;
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes.
        kqcore::Log::setSink(nullptr);
        kqcore::Phonics::reset();
        ExploringFixture::TearDown();
    }
    // A beast mission at a free spot, typed as level data would give it.
    Ref<HungryBeast> beast(const char* properties) {
        // The properties text is pasted in as it stands and must be a whole JSON value, braces
        // included.
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            std::string(R"({"class": "kqcore.world.missions.HungryBeast", "properties": )") + properties + "}"));
        type->link(kqcore::Content::data());
        Ref<HungryBeast> m = qorkit::cast<HungryBeast>(kqcore::world::WorldObject::create_kqcore_world_missions_Mission(type));
        m->setPosition(1100, 800);
        explorer->add(m.get());
        return m;
    }
    // Counts 60 frames to a second, so 10 seconds allow 600 frames; -1 means the condition never
    // came true.
    bool runUntil(const std::function<bool()>& done, int seconds) { return framesUntil(done, seconds * 60) != -1; }
};

TEST_F(Beast, WithoutRoundsItEndsAtOnceWithAWarning) {
    Ref<HungryBeast> m = beast(R"({"rounds": [{"correct_words": ["nosuchword"], "words": ["sun"]}]})");
    // The only correct word is unknown, so the round is dropped although "sun" is a known word.
    EXPECT_EQ(m->_numberOfRounds, 0);
    m->activate(&monster());
    ASSERT_TRUE(runUntil([&] { return m->get_complete(); }, 10));
    // A mission that ends early must still give the monster back to the player.
    EXPECT_FALSE(m->get_monsterLocked());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(m->_beast);
}

TEST_F(Beast, AWrongWordIsSpatBackAndTheRightOneStartsTheNextRound) {
    Ref<HungryBeast> m = beast(R"({"correct_words": ["sun"], "words": ["tap", "pan"]})");
    ASSERT_EQ(m->_numberOfRounds, 2);  // one source gives two equal rounds
    m->activate(&monster());
    // Walk to the start, the beast's entrance and the first round's narration.
    ASSERT_TRUE(runUntil([&] { return m->_missionState == HungryBeast::STARTED && !m->get_monsterLocked(); }, 30));
    // One cookie for each word of the round: sun, tap and pan.
    ASSERT_EQ(m->_wordObjects.size(), 3u);
    // Finds a cookie by the word its view shows, or null when none shows it.
    auto cookieFor = [&](const std::string& word) -> kqcore::world::WorldObject* {
        for (const auto& c : m->_wordObjects)
            if (auto* v = HungryBeast::getViewForWordObject(c.get()); v && v->data &&
                static_cast<kqcore::phonics::WordData&>(*v->data).word == word)
                return c.get();
        return nullptr;
    };
    // The test sets the monster's position by hand from here on.
    explorer->monsterController->setUserControlled(false);
    // A failed ASSERT in here leaves only the lambda, so the test itself goes on.
    auto feed = [&](const std::string& word) {
        kqcore::world::WorldObject* cookie = cookieFor(word);
        ASSERT_NE(cookie, nullptr) << word;
        // A busy cookie is waited for, up to 120 frames.
        ASSERT_TRUE(runUntil([&] { return !cookie->busy; }, 2));
        monster().setPosition(cookie->get_position().x, cookie->get_position().y);
        stepper->frame();
        ASSERT_EQ(monster().carrying.get(), cookie) << word;
        // Hands the cookie over 40 points below the beast; one frame later she must carry nothing.
        monster().setPosition(m->_beast->get_position().x, m->_beast->get_position().y + 40);
        stepper->frame();
        EXPECT_EQ(monster().carrying.get(), nullptr);
    };
    feed("tap");
    stepper->frames(60);
    EXPECT_EQ(m->_roundIndex, 0);  // a wrong word leaves the round as it is
    // The monster stays locked for a while after the wrong word, so the next cookie has to wait.
    ASSERT_TRUE(runUntil([&] { return !m->get_monsterLocked(); }, 20));
    explorer->monsterController->setUserControlled(false);
    feed("sun");
    ASSERT_TRUE(runUntil([&] { return m->_roundIndex == 1; }, 5));
    EXPECT_EQ(m->_roundType, HungryBeast::ROUND_TYPE_LISTEN);
    EXPECT_DOUBLE_EQ(m->_beastText->get_alpha(), 1);
}

}  // namespace
