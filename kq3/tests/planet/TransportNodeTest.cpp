// Launch pads on a planet: pairs link when the second pad enters the world and hide the right pad;
// the monster stepping on one is teleported, lifted by a balloon or only sees the pad vanish, once.
#include "PlanetFixture.h"
#include "kq3/world/objects/TransportNode.h"
#include "kqcore/Log.h"
#include "kqcore/world/MonsterController.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"

#include <algorithm>
#include <vector>

using kq3::world::objects::TransportNode;
using qorkit::Ref;

namespace {

// Each test builds pads through node(), which sends a small data record through the same object
// factory that any world object uses, then places the monster on a pad and reads the outcome from
// the pad's picture, alpha and enabled flag. Pads are linked while being added to the planet, so
// the order of node() calls matters. Logged lines gather in one list for the whole test, and the
// monster begins at (200, 800), clear of the pads at x 600 and 1400, so that adding a pad does not
// set it off.
struct TransportNodes : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        // Installed before land(), so lines logged while the planet is being set up are kept too.
        kqcore::Log::setSink([this](const std::string& line) { log.push_back(line); });
        land();
        monster().setPosition(200, 800);
        stepper->frames(2);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does; going
        // first also keeps teardown's own lines out of the list.
        kqcore::Log::setSink(nullptr);
        PlanetFixture::TearDown();
    }
    // A pad made from its map data ("type" and "to" left out when empty) and added to the planet.
    Ref<TransportNode> node(const std::string& name, const std::string& type, const std::string& to, double x, double y) {
        qorkit::Dynamic properties = qorkit::Dynamic::object();
        if (!type.empty()) properties.set("type", type);
        if (!to.empty()) properties.set("to", to);
        qorkit::Dynamic record = qorkit::Dynamic::object({{"class", TransportNode::kClassName}});
        record.set("properties", properties);
        Ref<kqcore::world::WorldObjectData> data = qorkit::make<kqcore::world::WorldObjectData>(record);
        data->link(kqcore::Content::data());
        Ref<TransportNode> n =
            qorkit::cast<TransportNode>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(data, std::string("level_cache")));
        // The name and position are set before the add because a partner is looked up by name as
        // the pad enters the world.
        n->name = name;
        n->setPosition(x, y);
        planet->add(n.get());
        return n;
    }
    // The picture's switch is separate from the pad's own enabled flag: the hidden half of a fresh
    // pair has no picture and is still enabled.
    bool padShown(const TransportNode& n) const { return n.visual->enabled; }
    // Searches every line since the list was last cleared, so a match may come from an earlier pad
    // of the same test.
    bool logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    bool steerable() { return planet->monsterController->get_userControlled(); }
    // Puts the monster straight on the pad's centre without walking, then runs two frames so the
    // pad can notice it.
    void stepOn(const TransportNode& n) {
        monster().setPosition(n.get_position().x, n.get_position().y);
        stepper->frames(2);
    }

    std::vector<std::string> log;
};

TEST_F(TransportNodes, PairsLinkWhenTheSecondPadArrivesAndHideTheWalkEnd) {
    struct Case { const char* first; const char* second; bool firstShown, secondShown; };
    // A walk pad paired with a carrying one is hidden whichever comes first; two walk pads both
    // stay visible; of two carrying pads the earlier one is hidden.
    const Case cases[] = {
        {"walk", "walk", true, true},
        {"teleporter", "walk", true, false},
        {"walk", "teleporter", false, true},
        {"balloon_ride", "walk", true, false},
        {"walk", "balloon_ride", false, true},
        {"teleporter", "teleporter", false, true},  // the pad added second hides its partner's
        {"balloon_ride", "teleporter", false, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The counter rises only after b is built, so a round gets a matching pair such as a0 and
        // b0, and no name is used twice.
        const std::string a = "a" + std::to_string(i), b = "b" + std::to_string(i++);
        Ref<TransportNode> first = node(a, c.first, b, 600, 300);
        EXPECT_FALSE(first->partner()) << c.first;  // its partner is not in the world yet
        Ref<TransportNode> second = node(b, c.second, a, 1400, 300);
        EXPECT_EQ(first->partner(), second.get()) << c.first << "/" << c.second;
        EXPECT_EQ(second->partner(), first.get()) << c.first << "/" << c.second;
        EXPECT_EQ(padShown(*first), c.firstShown) << c.first << "/" << c.second;
        EXPECT_EQ(padShown(*second), c.secondShown) << c.first << "/" << c.second;
        EXPECT_TRUE(first->enabled && second->enabled);
        first->kill();
        second->kill();
    }
}

TEST_F(TransportNodes, AnUnknownTypeIsLoggedAndTeleports) {
    struct Case { const char* type; const char* shown; };
    // The match is exact: a capital letter or the shortened "balloon" fails. An empty type is left
    // out of the record by node(), which is why the log shows it as "null".
    for (const Case& c : {Case{"Teleporter", "Teleporter"}, Case{"", "null"}, Case{"balloon", "balloon"}}) {
        Ref<TransportNode> n = node("x", c.type, "", 600, 300);
        EXPECT_EQ(n->transportType, "teleporter") << c.type;
        EXPECT_TRUE(logged(std::string("TransportType ") + c.shown + " not found. Check spelling. Using teleport instead (safest option)"))
            << c.type;
        n->kill();
    }
    // Without this the warnings from the loop would still be found and the check below would fail.
    log.clear();
    EXPECT_EQ(node("w", "walk", "", 600, 300)->transportType, "walk");
    EXPECT_FALSE(logged("not found"));
}

TEST_F(TransportNodes, APadNamingNoPadStaysUnlinkedAndDoesNothing) {
    // One names nothing at all, one names an object that is not a pad.
    Ref<kqcore::world::WorldObject> rock = qorkit::make<kqcore::world::WorldObject>();
    // The rock is in the world before the pad that names it, so the lookup finds an object of the
    // wrong class instead of nothing.
    rock->name = "rock";
    rock->setPosition(1400, 300);
    planet->add(rock.get());
    Ref<TransportNode> lost = node("lost", "teleporter", "nowhere", 600, 300);
    Ref<TransportNode> wrong = node("wrong", "teleporter", "rock", 600, 700);
    EXPECT_FALSE(lost->partner());
    EXPECT_FALSE(wrong->partner());
    EXPECT_TRUE(logged("wrong names rock, which is not a transport node"));
    // A name that matches nothing is passed over silently; only a match of the wrong kind is
    // logged.
    EXPECT_FALSE(logged("lost names"));
    for (TransportNode* n : {lost.get(), wrong.get()}) {
        stepOn(*n);
        // Thirty frames are half a second, longer than the 0.2 s a teleport takes, so a journey
        // begun by mistake would show here.
        stepper->frames(30);
        EXPECT_TRUE(n->enabled);
        EXPECT_TRUE(padShown(*n));
        EXPECT_NEAR(monster().get_position().x, n->get_position().x, 1);
        EXPECT_TRUE(monster().visual->enabled);
        EXPECT_TRUE(steerable());
    }
}

TEST_F(TransportNodes, TwoWalkPadsEachVanishOnlyWhenSteppedOn) {
    Ref<TransportNode> a = node("a", "walk", "b", 600, 300);
    Ref<TransportNode> b = node("b", "walk", "a", 1400, 300);
    stepOn(*a);
    EXPECT_EQ(a->get_alpha(), 0);
    EXPECT_FALSE(a->enabled);
    // Stepping on one pad of a walking pair leaves the other in working order, unlike the carrying
    // kinds, which use up both ends.
    EXPECT_TRUE(b->enabled);
    EXPECT_EQ(b->get_alpha(), 1);
    EXPECT_EQ(monster().get_position().x, 600);  // nothing carries the monster
    EXPECT_TRUE(steerable());
    stepOn(*b);
    EXPECT_EQ(b->get_alpha(), 0);
    EXPECT_FALSE(b->enabled);
}

TEST_F(TransportNodes, ATeleporterCarriesTheMonsterUnseenToItsPartnerOnce) {
    // The second round repeats the trip with the monster's body already off, to show that arrival
    // restores the earlier state and does not simply switch the body on.
    for (const bool bodyOn : {true, false}) {
        const std::string a = bodyOn ? "a" : "c", b = bodyOn ? "b" : "d";
        Ref<TransportNode> from = node(a, "teleporter", b, 600, 300);
        Ref<TransportNode> to = node(b, "walk", a, 1400, 700);
        if (!monster().body) monster().addSimpleBody();
        monster().body->set_enabled(bodyOn);
        EXPECT_FALSE(padShown(*to));
        stepOn(*from);
        // Gone at once and not steerable while it travels.
        EXPECT_FALSE(monster().visual->enabled);
        EXPECT_FALSE(monster().body->enabled);
        EXPECT_FALSE(steerable());
        EXPECT_FALSE(from->enabled);
        EXPECT_FALSE(to->enabled);
        const int frames = framesUntil([&] { return monster().visual->enabled; }, 2);
        ASSERT_NE(frames, -1);
        // 0.2 s is 12 frames at 1/60 s, and stepOn() has already run two of them, which leaves
        // about 10 to count.
        EXPECT_GE(frames, 10);  // 0.2 s of frames at 1/60 s, whatever the step
        EXPECT_LE(frames, 16);
        stepper->frames(4);
        EXPECT_NEAR(monster().get_position().x, 1400, 1e-6);
        EXPECT_NEAR(monster().get_position().y, 700, 1e-6);
        EXPECT_TRUE(steerable());
        EXPECT_EQ(monster().body->enabled, bodyOn) << "the body comes back only as it was";
        EXPECT_FALSE(padShown(*from));
        // Neither end works again.
        stepOn(*from);
        // Twenty frames outlast a whole trip, so a pad that still worked would have moved the
        // monster away from x 600.
        stepper->frames(20);
        EXPECT_NEAR(monster().get_position().x, 600, 1);
        EXPECT_TRUE(monster().visual->enabled);
        from->kill();
        to->kill();
        // The monster is standing where the next round's first pad will appear, so it is moved off
        // before that pad is made.
        monster().setPosition(200, 800);
        stepper->frames(2);
    }
}

TEST_F(TransportNodes, ABalloonLiftsTheMonsterOverAndSetsItDownOnThePartner) {
    Ref<TransportNode> from = node("a", "balloon_ride", "b", 600, 300);
    Ref<TransportNode> to = node("b", "walk", "a", 1400, 700);
    // Within the pad's radius but off its centre: the monster is walked onto it first.
    monster().setPosition(650, 330);
    // The monster is 50 across and 30 down from the centre, about 58 away, and two frames are
    // enough for the pad to take it over.
    stepper->frames(2);
    EXPECT_FALSE(from->enabled);
    EXPECT_TRUE(to->enabled);  // not until the ride begins
    EXPECT_FALSE(steerable());
    // Counts the planet's objects that show the balloon graphic, since the test has no handle on
    // the balloon itself; objects without a picture or graphic are skipped.
    auto balloons = [&] {
        int n = 0;
        for (const auto& o : *planet->objects)
            if (o->visual && o->visual->asset && o->visual->asset == qorkit::assets::QORAssets::getGraphic(
                                                                                std::string(TransportNode::BALLOON), "level_cache"))
                ++n;
        return n;
    };
    ASSERT_TRUE(runUntil([&] { return !to->enabled; }, 5)) << "the ride never began";
    EXPECT_EQ(balloons(), 1);
    // Losing collision marks the start of the carrying, and the loop below takes its return as the
    // moment of being set down.
    ASSERT_TRUE(runUntil([&] { return !monster().get_collidable(); }, 2));
    // Carried without a collision and without the child's steering until it is set down.
    bool steeredOnTheWay = false;
    // Steering is sampled on each check until collision returns. The early return comes first, so
    // control handed back at the landing is not counted as steering on the way.
    ASSERT_TRUE(runUntil([&] {
        if (monster().get_collidable()) return true;
        steeredOnTheWay = steeredOnTheWay || steerable();
        return false;
    }, 5));
    EXPECT_FALSE(steeredOnTheWay);
    EXPECT_TRUE(steerable());
    EXPECT_DOUBLE_EQ(monster().get_position().x, 1400);
    EXPECT_DOUBLE_EQ(monster().get_position().y, 700);
    EXPECT_EQ(balloons(), 0);
    EXPECT_FALSE(padShown(*from));
    EXPECT_FALSE(to->enabled);
}

}  // namespace
