/*
 * Plays the meteor mission through its whole run: setting out, falling, being hit right or wrong,
 * winning and being torn down. The mission is made from JSON and added to a landed planet; some
 * tests then call activate, fall and vanish by hand, others walk the monster in and wait for
 * interactionLock to clear. A landed meteor and its place refer to each other, the meteor by the
 * index in state and the place by its occupied pointer, and several tests check that the two stay
 * in step. Hits are judged by the round count, the lock, the stars on the planet and the attempts
 * in the save.
 */
#include "PlanetFixture.h"
#include "kq3/world/missions/Meteor.h"
#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/objects/ObjectMagnet.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/objects/Star.h"
#include "kqtest/GoldenImage.h"

#include <filesystem>
#include <set>

using kq3::world::missions::Meteor;
using kq3::world::objects::PhonicsCarrier;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Meteors : kq3_test::PlanetFixture {
    // The middle of the mission; the expected places and start heights below are offsets from it.
    static constexpr double X = 1200, Y = 500;

    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/meteor.json"});
        land();
    }
    // Both arguments are spliced into the JSON as they stand, so each must be a complete JSON
    // array. With the defaults the first two of the four meteors are the right ones, which the
    // tests that go by index rely on.
    Ref<Meteor> mission(const std::string& gpcs = R"(["s", "a", "t", "p"])", const std::string& correct = R"(["s", "a"])") {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            R"({"class": "kq3.world.missions.Meteor", "attributes": "auto_activate", "detection_radius": 150,
                "properties": {"gpcs": )" + gpcs + R"(, "correctgpcs": )" + correct + "}}"));
        type->link(kqcore::Content::data());
        Ref<Meteor> m = qorkit::cast<Meteor>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        m->setPosition(X, Y);
        planet->add(m.get());
        return m;
    }
    // Walks in and waits until the intro has given the monster back.
    Ref<Meteor> play(const std::string& gpcs = R"(["s", "a", "t", "p"])", const std::string& correct = R"(["s", "a"])") {
        Ref<Meteor> m = mission(gpcs, correct);
        // 100 from the middle is inside the detection radius of 150, so auto_activate starts the
        // mission without a direct call.
        monster().setPosition(X - 100, Y);
        stepper->frames(3);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(m->_missionState, Meteor::ACTIVATED);
        EXPECT_TRUE(runUntil([&] { return m->_missionState == Meteor::STARTED && !m->interactionLock; }, 40));
        return m;
    }
    static std::string text(const PhonicsCarrier& m) { return m.view->get_text().value_or(""); }
    bool right(Meteor& m, const PhonicsCarrier& meteor) {
        // Looks for the object itself, not its text, so a meteor counts as right only if the
        // mission listed that very one.
        return std::find(m._correctObjects->begin(), m._correctObjects->end(), &meteor) != m._correctObjects->end();
    }
    // The first landed meteor that is right (or wrong), once one has landed.
    Ref<PhonicsCarrier> landedOne(Meteor& m, bool wantRight) {
        // Stays null when the time runs out, so callers must assert the result before using it. If
        // several fit in the same frame, the last in the list is returned, as the loop does not
        // stop at a match.
        Ref<PhonicsCarrier> found;
        runUntil([&] {
            for (const auto& meteor : *m._objects)
                if (Meteor::landed(*meteor) && right(m, *meteor) == wantRight && meteor->get_alpha() == 1) found = meteor;
            return found != nullptr;
        }, 30);
        return found;
    }
    std::size_t count(const std::function<bool(qorkit::QORObject&)>& which) {
        std::size_t n = 0;
        for (const auto& o : *planet->objects) n += which(*o);
        return n;
    }
    bool locked() { return planet->monsterController->_controlState == kqcore::world::MonsterController::LOCKED; }
};

TEST_F(Meteors, SetOutSixteenPlacesAndAMeteorPerGPCAboveTheView) {
    Ref<Meteor> m = mission();
    // No frame runs after this call, so the checks see the meteors still waiting at their start
    // height.
    m->activate(&monster());
    ASSERT_EQ(m->_meteorPositions.size(), 16u);
    // The places form a 4 by 4 grid numbered row by row, with columns at -200, -66, 66 and 200 and
    // rows at -150, -50, 50 and 150. Index 6 is row 1, column 2, hence X + 66, Y - 50.
    struct Place { std::size_t i; double x, y; };
    for (const Place& p : {Place{0, X - 200, Y - 150}, Place{1, X - 66, Y - 150}, Place{3, X + 200, Y - 150},
                           Place{6, X + 66, Y - 50}, Place{15, X + 200, Y + 150}}) {
        const std::size_t i = p.i;
        EXPECT_EQ(m->_meteorPositions[i].pos.x, p.x) << i;
        EXPECT_EQ(m->_meteorPositions[i].pos.y, p.y) << i;
        EXPECT_EQ(m->_meteorPositions[i].occupied, nullptr) << i;
    }
    ASSERT_TRUE(m->_objects);
    ASSERT_EQ(m->_objects->size(), 4u);
    std::vector<std::string> texts;
    for (const auto& meteor : *m->_objects) {
        texts.push_back(text(*meteor));
        EXPECT_EQ(meteor->world, planet.get());
        // A waiting meteor already carries index 3 although no place is occupied, so state alone
        // does not show that it holds a place.
        EXPECT_EQ(meteor->state, 3);
        EXPECT_FALSE(Meteor::landed(*meteor));
        EXPECT_EQ(meteor->get_position().y, Y - 600);
        // The start is drawn from a half-open range: X - 400 can occur, X + 400 cannot.
        EXPECT_GE(meteor->get_position().x, X - 400);
        EXPECT_LT(meteor->get_position().x, X + 400);
        auto start = meteor->get_metadata().get("startPosition").asRef<qorkit::geom::QORVector2D>();
        ASSERT_TRUE(start);
        EXPECT_EQ(start->x, meteor->get_position().x);
        EXPECT_EQ(meteor->detectionRadius, 70);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"s", "a", "t", "p"}));
    ASSERT_EQ(m->_correctObjects->size(), 2u);
    // The right list shares its meteors with the full list and holds no copies.
    EXPECT_EQ((*m->_correctObjects)[0], (*m->_objects)[0]);
    EXPECT_EQ((*m->_correctObjects)[1], (*m->_objects)[1]);
    EXPECT_TRUE(m->interactionLock);
}

TEST_F(Meteors, DrawEverySixteenthPlaceAndKeepClearOfTheMonster) {
    Ref<Meteor> m = mission();
    m->activate(&monster());
    PhonicsCarrier& meteor = *(*m->_objects)[0];
    // Collects the places that fall can choose for the monster's present position. If the draws
    // are even, 800 of them give each of 16 places about 50, so a place missing from the set is
    // ruled out and not just unlucky.
    auto draws = [&] {
        std::set<int> drawn;
        for (int i = 0; i < 800; ++i) {
            // Every draw starts with all places free, so an earlier one cannot narrow the choice.
            for (auto& place : m->_meteorPositions) place.occupied = nullptr;
            // A fall that finds no place leaves state as it was, so -1 marks a draw that chose
            // nothing.
            meteor.state = -1;
            m->fall(meteor);
            if (meteor.state >= 0) drawn.insert(meteor.state);
        }
        return drawn;
    };
    monster().setPosition(X, Y + 2000);  // far from every place
    EXPECT_EQ(draws().size(), 16u);
    // At the centre only the places 200 to each side are far enough, the last one among them.
    monster().setPosition(X, Y);
    // These are the two outer columns. Their nearest places, at (200, 50), are about 206 from the
    // monster, while the farthest inner ones, at (66, 150), are about 164, so the required
    // clearance lies between the two.
    EXPECT_EQ(draws(), (std::set<int>{0, 3, 4, 7, 8, 11, 12, 15}));
    // Where every place is taken a meteor stays where it waits.
    monster().setPosition(X, Y + 2000);
    for (auto& place : m->_meteorPositions) place.occupied = (*m->_objects)[1].get();
    // A known index, to show that a fall without a free place neither replaces nor clears it.
    meteor.state = 3;
    m->fall(meteor);
    EXPECT_EQ(meteor.state, 3);
    EXPECT_TRUE(meteor.busy);
}

TEST_F(Meteors, AMeteorThatFoundNoPlaceFreesNoneWhenItVanishes) {
    Ref<Meteor> m = mission();
    m->activate(&monster());
    PhonicsCarrier& lying = *(*m->_objects)[0];
    PhonicsCarrier& waiting = *(*m->_objects)[1];
    // The waiting meteor keeps the index 3 it was made with, which is the lying meteor's place.
    m->_meteorPositions[3].occupied = &lying;
    lying.state = 3;
    ASSERT_EQ(waiting.state, 3);
    // Set by hand so that the wait below ends only when vanish has run its course.
    waiting.busy = true;
    m->vanish(waiting);
    ASSERT_TRUE(runUntil([&] { return !waiting.busy; }, 5));
    // A place may be freed only by the meteor its occupied pointer names; going by the index alone
    // would let a second meteor fall onto the lying one.
    EXPECT_EQ(m->_meteorPositions[3].occupied, &lying);
    // Vanishing puts state back to 0, which is also the index of a place, so here too the index
    // does not mean that place 0 is held.
    EXPECT_EQ(waiting.state, 0);
    EXPECT_EQ(waiting.get_alpha(), 1);
    // Its own vanish frees the lying meteor's place.
    m->vanish(lying);
    ASSERT_TRUE(runUntil([&] { return lying.state == 0; }, 5));
    EXPECT_EQ(m->_meteorPositions[3].occupied, nullptr);
}

TEST_F(Meteors, AreWonBySixRightMeteorsWhileWrongOnesReplayTheHint) {
    Ref<Meteor> m = play();
    EXPECT_FALSE(locked());
    const auto gpcOf = [](const PhonicsCarrier& meteor) { return qorkit::cast<kqcore::phonics::GPCData>(meteor.view->data); };
    auto& performance = save->gpcPerformance;

    // A wrong meteor: a puff, the hint with the monster locked, a failed attempt in the save.
    Ref<PhonicsCarrier> wrong = landedOne(*m, false);
    ASSERT_TRUE(wrong);
    monster().setPosition(wrong->get_position().x, wrong->get_position().y);
    stepper->frames(3);
    EXPECT_EQ(wrong->get_alpha(), 0);
    EXPECT_FALSE(Meteor::landed(*wrong));
    EXPECT_TRUE(m->interactionLock);
    EXPECT_EQ(m->_roundsCompleted, 0);
    EXPECT_EQ(performance.getAttemptsForGPC(gpcOf(*wrong)), 1);
    EXPECT_FALSE(performance.getResultForAttempt(gpcOf(*wrong), 0));
    ASSERT_TRUE(runUntil([&] { return !m->interactionLock; }, 20));
    EXPECT_FALSE(locked());

    // Right meteors: five stars around each on a ring of 80.
    using kqcore::world::objects::Star;
    for (int round = 1; round <= 6; ++round) {
        Ref<PhonicsCarrier> hit = landedOne(*m, true);
        ASSERT_TRUE(hit) << round;
        // Copied before the hit, so the expected ring does not depend on what happens to the
        // meteor afterwards.
        const qorkit::geom::QORVector2D at = hit->get_position();
        // Two right GPCs serve six rounds, so at least one comes up again and its attempts must be
        // compared with the count before the hit.
        const int before = performance.getAttemptsForGPC(gpcOf(*hit));
        monster().setPosition(X, Y + 2000);  // the stars must not be collected at once
        stepper->frame();
        const std::size_t starsBefore = count([](qorkit::QORObject& o) { return dynamic_cast<Star*>(&o) != nullptr; });
        EXPECT_TRUE(m->isCorrectMeteor(hit.get())) << round;
        EXPECT_EQ(m->_roundsCompleted, round);
        EXPECT_EQ(performance.getAttemptsForGPC(gpcOf(*hit)), before + 1);
        EXPECT_TRUE(performance.getResultForAttempt(gpcOf(*hit), 0));
        // No frame runs between the two counts, so the difference is exactly what this hit added.
        EXPECT_EQ(count([](qorkit::QORObject& o) { return dynamic_cast<Star*>(&o) != nullptr; }), starsBefore + 5);
        // Only the star at angle zero is looked for, at 80 to the right of the meteor; the
        // tolerance allows for rounding.
        bool ringed = false;
        for (const auto& o : *planet->objects)
            if (dynamic_cast<Star*>(o.get()) && std::abs(o->get_position().x - (at.x + 80)) < 1e-6 &&
                std::abs(o->get_position().y - at.y) < 1e-6)
                ringed = true;
        EXPECT_TRUE(ringed) << round;
        EXPECT_TRUE(m->interactionLock);
        if (round < 6) {
            ASSERT_TRUE(runUntil([&] { return !m->interactionLock; }, 1)) << round;  // a 0.1 s pause
        }
    }
    // The sixth ends it: the meteors go, the stars stay, the treasure drops.
    EXPECT_FALSE(m->get_complete());
    ASSERT_TRUE(runUntil([&] { return m->get_complete(); }, 20));
    EXPECT_FALSE(m->_objects);
    EXPECT_FALSE(m->_correctObjects);
    // Dropping the lists is not enough: the meteors must have left the planet as well.
    EXPECT_EQ(count([](qorkit::QORObject& o) { return dynamic_cast<PhonicsCarrier*>(&o) != nullptr; }), 0u);
    // Five are the last round's own; stars from earlier rounds may add to them.
    EXPECT_GE(count([](qorkit::QORObject& o) { return dynamic_cast<kqcore::world::objects::Star*>(&o) != nullptr; }), 5u);
    EXPECT_EQ(count([](qorkit::QORObject& o) { return dynamic_cast<kqcore::objects::TreasureChest*>(&o) != nullptr; }), 1u);
    EXPECT_FALSE(locked());
}

TEST_F(Meteors, WalkedIntoOnScreenARightMeteorCounts) {
    Ref<Meteor> m = play();
    Ref<PhonicsCarrier> hit = landedOne(*m, true);
    ASSERT_TRUE(hit);
    // Led there by the child's finger; the meteor stays touchable while it fades.
    const qorkit::geom::QORVector2D at = hit->get_position();
    leadMonsterTo(at.x, at.y, [&] { return m->_roundsCompleted == 1; });
    EXPECT_EQ(m->_roundsCompleted, 1);
    EXPECT_EQ(hit->get_alpha(), 0);
    // The stars the monster stands among fly into it; the child leaves while they are on their way,
    // and the world lets its monster (and the stars it pulls) go.
    ASSERT_TRUE(runUntil([&] { return monster()._magnet->_firstActive != nullptr; }, 5));
    // The weak reference does not keep the monster alive, so it can be locked at the end only if
    // something still owns it, such as a cycle between the magnet and its stars.
    const qorkit::Weak<kqcore::monster::Monster> gone(&monster());
    game->set_world(nullptr);
    planet->dispose();
    planet.reset();
    // The test's own references go too, so that they cannot be what keeps the monster alive.
    m.reset();
    hit.reset();
    EXPECT_FALSE(gone.lock());
}

TEST_F(Meteors, WalkingOutToACornerAndBackKeepsTheSameMeteorsFalling) {
    Ref<Meteor> m = play();
    // Holding references keeps these meteors alive, so a replacement could not turn up at an old
    // address and pass as the same one.
    const std::vector<Ref<PhonicsCarrier>> meteors = *m->_objects;
    const auto carriers = [&] { return count([](qorkit::QORObject& o) { return dynamic_cast<PhonicsCarrier*>(&o) != nullptr; }); };
    ASSERT_EQ(carriers(), 4u);
    // A corner place lies beyond the mission's radius of 150: out to it, and back to the middle.
    monster().setPosition(X + 200, Y + 150);
    stepper->frames(3);
    monster().setPosition(X, Y);
    stepper->frames(3);
    // Coming back in is a second entry. The list would show replaced meteors, and the count on the
    // planet would show a second set added beside the first, 8 instead of 4.
    EXPECT_EQ(*m->_objects, meteors);
    EXPECT_EQ(carriers(), 4u);
    EXPECT_EQ(m->_missionState, Meteor::STARTED);
    EXPECT_FALSE(m->interactionLock);
    EXPECT_FALSE(locked());
}

TEST_F(Meteors, WithoutARightMeteorTheHintSaysNoSound) {
    // No meteor shows the correct GPC: the intro and the hint go on without a sound to say.
    Ref<Meteor> m = play(R"(["t", "p"])", R"(["s"])");
    // The list is empty but not null, so looking a meteor up in it still works.
    EXPECT_TRUE(m->_correctObjects->empty());
    Ref<PhonicsCarrier> wrong = landedOne(*m, false);
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(m->isCorrectMeteor(wrong.get()));
    ASSERT_TRUE(runUntil([&] { return !m->interactionLock; }, 20));
    EXPECT_EQ(m->_roundsCompleted, 0);
}

TEST_F(Meteors, LookLikeThisWhileTheyLand) {
    Ref<Meteor> m = play();
    // From the middle, new falls go only to the outer columns, 200 to each side, so none comes
    // down on the monster.
    monster().setPosition(X, Y);
    ASSERT_TRUE(runUntil([&] {
        int n = 0;
        for (const auto& meteor : *m->_objects) n += Meteor::landed(*meteor);
        return n >= 3;
    }, 20));
    // The picture depends on the frame reached, so changing this count or the wait above changes
    // what is compared.
    stepper->frames(30);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / "meteor.png"));
}

}  // namespace
