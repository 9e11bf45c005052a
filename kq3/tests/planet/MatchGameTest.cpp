// The match games on an empty planet, played through the world: the monster walks into the mission,
// picks marbles up by walking onto them and delivers them by walking up to Ms Jumble or Ms Jangle.
#include "PlanetFixture.h"
#include "kqcore/Chapter.h"
#include "kq3/world/Room.h"
#include "kq3/world/critters/WordGameCharacter.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/missions/BaseMatchGameProperties.h"
#include "kq3/world/missions/Jumble.h"
#include "kq3/world/missions/JumbleAndJangle.h"
#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/Log.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/MonsterController.h"
#include "kqtest/GoldenImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using kq3::world::critters::WordGameCharacter;
using kq3::world::missions::BaseMatchGame;
using kq3::world::missions::BaseMatchGameProperties;
using kq3::world::objects::PhonicsCarrier;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

constexpr double MX = 1000, MY = 500;  // where the mission stands

struct MatchGames : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/match_cast.json"});
        land();
        monster().setPosition(MX - 400, MY);
        stepper->frames(2);
    }
    // The mission of the class made from level data as a room makes it, standing at (MX, MY).
    Ref<BaseMatchGame> place(const std::string& cls, const std::string& properties, const std::string& propertiesClass = "") {
        const std::string json = R"({"class": ")" + cls + R"(", "attributes": "auto_activate", "detection_radius": 150, )" +
                                 (propertiesClass.empty() ? "" : R"("properties_class": ")" + propertiesClass + R"(", )") +
                                 R"("properties": )" + properties + "}";
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(json));
        type->link(kqcore::Content::data());
        game_ = qorkit::cast<BaseMatchGame>(kqcore::world::WorldObject::create_kqcore_world_missions_Mission(type));
        EXPECT_TRUE(game_) << cls;
        game_->setPosition(MX, MY);
        planet->add(game_.get());
        return game_;
    }
    // Walks the monster into the mission and waits for the intro to give it back with the marbles.
    void start() {
        leadMonsterTo(MX - 100, MY, [&] { return game_->_missionState != 0; });
        ASSERT_TRUE(runUntil([&] { return game_->_missionState != 0; }));
        ASSERT_TRUE(game_->_objects);
        ASSERT_TRUE(runUntil([&] { return controlled() && !game_->_objects->front()->busy; }, 60)) << "the intro never ended";
    }
    bool controlled() { return planet->monsterController->get_userControlled(); }
    PhonicsCarrier& marble(const std::string& text, int nth = 0) {
        for (const auto& m : *game_->_objects)
            if (m->text() == text && !m->busy && nth-- == 0) return *m;
        ADD_FAILURE() << "no free marble " << text;
        return *game_->_objects->front();
    }
    // Carries the marble to the character by walking (tapped on screen) or by stepping the monster
    // next to each in turn; the world does the picking up and the handing over either way.
    void deliver(PhonicsCarrier& m, WordGameCharacter& to, bool walking = false) {
        const double x = m.get_position().x, y = m.get_position().y;
        if (walking) leadMonsterTo(x, y);
        else {
            monster().setPosition(x, y);
            stepper->frames(3);
        }
        ASSERT_EQ(monster().carrying.get(), &m);
        if (walking) {
            const int before = game_->_roundsCompleted;
            leadMonsterTo(to.get_position().x, to.get_position().y + 40,
                          [&] { return !controlled() || game_->_roundsCompleted != before; });
        }
        else {
            monster().setPosition(to.get_position().x, to.get_position().y + 40);
            stepper->frames(3);
        }
    }
    // Away from the characters, and ready again after a hint.
    void stepBack() {
        monster().setPosition(MX, MY + 60);
        stepper->frames(3);
        ASSERT_TRUE(runUntil([&] { return controlled(); }, 30));
    }
    bool matchesGolden(const char* name) {
        return kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / name);
    }
    Ref<BaseMatchGame> game_;
};

TEST_F(MatchGames, MsJumbleTakesHerLetterSoundsAndRecordsEveryAttempt) {
    // Two of the five marbles show "s": one wanted twice over, and one listed among the others too.
    place("kq3.world.missions.Jumble", R"({"correctgpcs": ["s", "t"], "gpcs": ["a", "s", "p"]})");
    EXPECT_EQ(game_->type, std::optional<std::string>("jumble"));
    ASSERT_TRUE(game_->_aCharacter);
    WordGameCharacter& jumble = *game_->_aCharacter;
    EXPECT_EQ(jumble.get_position().x, MX);
    EXPECT_EQ(jumble.get_position().y, MY - 72);
    EXPECT_EQ(jumble.detectionRadius, 85);
    start();
    ASSERT_EQ(game_->_objects->size(), 5u);
    EXPECT_EQ(game_->_aObjects->size(), 3u);
    EXPECT_EQ(game_->_roundsRequired, 3);  // the marbles she wants
    // Laid out from the right to the left on the lower half ring.
    for (int i = 0; i < 5; ++i) {
        const PhonicsCarrier& m = *(*game_->_objects)[static_cast<std::size_t>(i)];
        const double a = M_PI + i * M_PI / 4;
        EXPECT_NEAR(m.get_position().x, MX - 220 * std::cos(a), 1e-6) << i;
        EXPECT_NEAR(m.get_position().y, MY - 220 * std::sin(a), 1e-6) << i;
        EXPECT_TRUE(m.get_carriable());
        EXPECT_EQ(m.detectionRadius, 60);
    }

    // A wrong one: the hint about her, and a failed attempt at "a" in the save.
    Ref<PhonicsCarrier> a(&marble("a"));
    deliver(*a, jumble, true);
    EXPECT_FALSE(controlled());
    EXPECT_FALSE(monster().carrying);
    EXPECT_EQ(game_->narration, "kq3/assets/audio/narration/narr_GiveMsJumble.wav");
    EXPECT_EQ(game_->choice, 0);
    EXPECT_EQ(game_->_roundsCompleted, 0);
    const auto gpc = [](const char* token) { return kqcore::Phonics::getGPC(std::string(token)); };
    EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(gpc("a")), 1);
    EXPECT_FALSE(save->gpcPerformance.getResultForAttempt(gpc("a"), 0));
    stepBack();
    ASSERT_TRUE(runUntil([&] { return !a->busy; }));  // back home

    // Right ones fly to her; both "s" marbles count. The third ends the game although a wrong one is left.
    deliver(marble("s"), jumble);
    EXPECT_EQ(game_->_roundsCompleted, 1);
    EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(gpc("s")), 1);
    EXPECT_TRUE(save->gpcPerformance.getResultForAttempt(gpc("s"), 0));
    stepBack();
    deliver(marble("t"), jumble);
    stepBack();
    deliver(marble("s"), jumble);
    EXPECT_EQ(game_->_aWins, 3);
    EXPECT_FALSE(game_->finished);  // the last marble is still flying
    ASSERT_TRUE(runUntil([&] { return game_->finished; }, 3));
    ASSERT_TRUE(runUntil([&] { return game_->get_complete(); }, 5));
    EXPECT_FALSE(game_->_objects);
    EXPECT_EQ(a->world, nullptr);
    EXPECT_EQ(jumble.get_alpha(), 0);
    EXPECT_TRUE(jumble.busy);
    EXPECT_TRUE(controlled());
}

TEST_F(MatchGames, TheTwinsEachWantTheirOwnWordsAndHintAtTheOtherWhenDone) {
    // "set" is on both lists: two marbles, each wanted by both twins.
    Ref<BaseMatchGame> g = place("kq3.world.missions.JumbleAndJangle",
                                 R"({"gpcs": ["s", "t"], "jumble_words": ["sun", "set"], "jangle_words": ["tap", "set"]})");
    EXPECT_FALSE(g->type);
    ASSERT_TRUE(g->_aCharacter && g->_bCharacter);
    WordGameCharacter& jumble = *g->_aCharacter;
    WordGameCharacter& jangle = *g->_bCharacter;
    EXPECT_EQ(jumble.get_position().x, MX - 140);
    EXPECT_EQ(jangle.get_position().x, MX + 140);
    EXPECT_EQ(jumble.get_position().y, MY - 120);
    EXPECT_EQ(jangle.get_position().y, MY - 120);
    start();
    ASSERT_EQ(g->_objects->size(), 4u);
    EXPECT_EQ(g->_aObjects->size(), 3u);
    EXPECT_EQ(g->_bObjects->size(), 3u);
    EXPECT_EQ(g->_roundsRequired, 4);

    struct Step { const char* word; bool toJumble; bool right; const char* hint; int choice; };
    const Step steps[] = {
        {"tap", true, false, "narr_GiveMsJumble.wav", 0},   // she still wants hers: the hint is about her
        {"sun", false, false, "narr_GiveMsJangle.wav", 1},
        {"sun", true, true, nullptr, 0},
        {"set", true, true, nullptr, 0},
        {"set", true, true, nullptr, 0},                     // her third: she has had all she wants
        {"tap", true, false, "narr_GiveMsJangle.wav", 1},    // so the hint sends the child to Ms Jangle
    };
    int rounds = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.word) + (s.toJumble ? " to Ms Jumble" : " to Ms Jangle"));
        deliver(marble(s.word), s.toJumble ? jumble : jangle);
        rounds += s.right ? 1 : 0;
        EXPECT_EQ(g->_roundsCompleted, rounds);
        if (s.hint) {
            EXPECT_EQ(g->narration, std::string("kq3/assets/audio/narration/") + s.hint);
            EXPECT_EQ(g->choice, s.choice);
        }
        stepBack();
        ASSERT_TRUE(runUntil([&] { return std::none_of(g->_objects->begin(), g->_objects->end(), [](const auto& m) {
            return m->behaviour == PhonicsCarrier::DRIFT_TO_HOME_POSITION;
        }); }));
    }
    EXPECT_FALSE(g->finished);  // every word must reach a twin who wants it
    deliver(marble("tap"), jangle);
    ASSERT_TRUE(runUntil([&] { return g->get_complete(); }, 5));
    EXPECT_EQ(g->_aWins, 3);
    EXPECT_EQ(g->_bWins, 1);
}

TEST_F(MatchGames, AMarbleNobodyWantsDoesNotKeepTheTwinsGameFromEnding) {
    Ref<BaseMatchGame> g = place("kq3.world.missions.JumbleAndJangle",
                                 R"({"gpcs": ["s", "t"], "jumble_words": ["sun"], "jangle_words": ["tap"]})");
    auto* record = dynamic_cast<BaseMatchGameProperties*>(g->_properties.get());
    ASSERT_TRUE(record);
    record->combinedData.push_back(word("pan"));
    start();
    ASSERT_EQ(g->_objects->size(), 3u);
    EXPECT_EQ(g->_roundsRequired, 2);
    deliver(marble("sun"), *g->_aCharacter);
    stepBack();
    deliver(marble("tap"), *g->_bCharacter);
    ASSERT_TRUE(runUntil([&] { return g->get_complete(); }, 5));
}

TEST_F(MatchGames, AWrongRecordOrNothingToWantEndsTheGameAtOnceInsteadOfStrandingTheChild) {
    std::vector<std::string> errors;
    kqcore::Log::setSink([&](const std::string& line) { errors.push_back(line); });
    struct Case { const char* cls; const char* properties; const char* propertiesClass; };
    const Case cases[] = {
        {"kq3.world.missions.Jumble", R"({"correctgpcs": ["s"], "gpcs": ["a"]})", "kqcore.world.missions.SimpleMissionProperties"},
        {"kq3.world.missions.Jumble", R"({"gpcs": ["a", "t"]})", ""},
        {"kq3.world.missions.JumbleAndJangle", R"({"gpcs": ["s", "t"], "correct": ["sun"]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.properties);
        errors.clear();
        monster().setPosition(MX - 400, MY);
        stepper->frames(2);
        place(c.cls, c.properties, c.propertiesClass);
        monster().setPosition(MX - 100, MY);
        ASSERT_TRUE(runUntil([&] { return game_->get_complete(); }, 2));
        EXPECT_TRUE(controlled());
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& l) { return l.find("Match game") != std::string::npos; }));
        game_->kill();
    }
    kqcore::Log::setSink(nullptr);
}

TEST_F(MatchGames, MixingUpTakesEveryElementOnceAndLeavesTheListsAlone) {
    BaseMatchGameProperties::Items a, b{word("sun"), word("tap"), word("pan")};
    for (int seed = 1; seed <= 4; ++seed) {
        qorkit::MersenneRandom r(static_cast<uint32_t>(seed));
        qorkit::Random::setCurrent(&r);
        Ref<BaseMatchGameProperties> record = qorkit::make<BaseMatchGameProperties>();
        record->makeAndMixUpArray(a, b);
        ASSERT_EQ(record->combinedData.size(), 3u);
        EXPECT_TRUE(std::is_permutation(record->combinedData.begin(), record->combinedData.end(), b.begin()));
        record->makeAndMixUpArray(b, BaseMatchGameProperties::Items{word("ant")});
        EXPECT_EQ(record->combinedData.size(), 7u);
    }
    qorkit::Random::setCurrent(&random);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_TRUE(a.empty());
}

}  // namespace

namespace {

TEST_F(MatchGames, MsJumbleStandsAboveHerMarblesLaidOutOnAHalfRing) {
    place("kq3.world.missions.Jumble", R"({"correctgpcs": ["s"], "gpcs": ["a", "t", "p"]})");
    start();
    stepper->frames(60);  // the camera has come to rest on the mission
    EXPECT_TRUE(matchesGolden("match_game.png"));
}

}  // namespace

namespace {

TEST_F(MatchGames, TheHudMessageFoldsAwayOnceMsJumbleTakesTheMonster) {
    // The planet's intro leaves its message showing; its panel would cover the marble below her.
    const auto shown = [&] { return planet->ui->_notificationContainer->get_position().y < 600; };
    planet->ui->showNotification("Find the spell book! Read the messages on the way.");
    ASSERT_TRUE(runUntil(shown, 2));
    place("kq3.world.missions.Jumble", R"({"correctgpcs": ["s"], "gpcs": ["a", "p"]})");
    start();
    EXPECT_FALSE(shown());
}

TEST_F(MatchGames, PlanetIesJumbleRoomIsPlayedToItsOpenGate) {
    game->set_world(nullptr);
    planet->dispose();
    land("kq3/data/planets/ie-map.json", "ie-map", "underwater");
    Ref<kq3::world::Room> room;
    for (const auto& o : *planet->objects)
        if (auto* r = dynamic_cast<kq3::world::Room*>(o.get()); r && dynamic_cast<kq3::world::missions::Jumble*>(r->currentMission.get()))
            room = Ref<kq3::world::Room>(r);
    ASSERT_TRUE(room) << "planet ie has no Ms Jumble room";
    game_ = qorkit::cast<BaseMatchGame>(room->currentMission);
    ASSERT_EQ(room->_doors.size(), 1u);
    EXPECT_FALSE(room->_doors[0]->open);
    monster().setPosition(game_->get_position().x - 140, game_->get_position().y);
    ASSERT_TRUE(runUntil([&] { return game_->_objects && controlled() && !game_->_objects->front()->busy; }, 60));
    ASSERT_EQ(game_->_objects->size(), 3u);
    deliver(marble("ie"), *game_->_aCharacter);
    ASSERT_TRUE(runUntil([&] { return game_->get_complete(); }, 5));
    EXPECT_TRUE(room->_doors[0]->open);
}

}  // namespace
