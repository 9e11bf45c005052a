// A planet world run by the game core on the build's bundle: the phonics data, the planet content
// (gate records, one planet map, the gate and cast clips), a third-edition save, a stand-in minigame
// named "run", and helpers that step the game for a time or until a condition holds.
#pragma once

#include "kq3/world/GameWorld.h"
#include "kq3/world/Room.h"
#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapData.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kq3_test {

// The minigame the planet's trampoline starts: it only counts how it was shown.
class StandInMinigame : public kqcore::world::GameWorldBase {
public:
    void init(const std::vector<qorkit::Dynamic>& args) {
        GameWorldBase::init(args.empty() ? qorkit::Ref<kqcore::session::Save>() : args[0].asRef<kqcore::session::Save>());
    }
};

class PlanetFixture : public ::testing::Test {
protected:
    static constexpr const char* MINIGAME = "kq3test.StandInMinigame";

    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        if (!qorkit::ClassRegistry::instance().find(MINIGAME))
            qorkit::ClassRegistry::define<StandInMinigame>(MINIGAME, "qorkit.QORWorld").argsFactory();
        stepper = std::make_unique<kqtest::GameStepper>(stageWidth, stageHeight);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        game = qorkit::make<kqcore::Game>();
        game->init("kq3");
        game->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        game->analytics->logEventsToConsole = true;
        qorkit::Random::setCurrent(&random);
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Content::primaryFont() = qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        kqcore::Content::readableFont() = qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json", "kqcore/data/phonics/gpcs.json",
                                   "kqcore/data/phonics/words.json"});
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json", "kqcore/assets/objects/chest.json",
                                                       "kqcore/assets/objects/effects.json", "kq3/assets/images/world/gates.json",
                                                       "kq3/assets/images/world/cast.json"});
        game->registerAdventures({qorkit::make<kqcore::minigame::GameData>("run", MINIGAME, std::nullopt, std::nullopt)});
        kqcore::Content::loadJSON({"kq3/data/objects/doors.json"});
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId("kq3");
    }
    void TearDown() override {
        game->loadChapter(nullptr, nullptr);
        game->set_world(nullptr);
        if (planet && planet->objects) planet->dispose();  // unless leaving it disposed it already
        planet.reset();
        game.reset();
        input.reset();
        stepper.reset();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        qorkit::Random::setCurrent(nullptr);
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::ResetHooks::resetAll();
    }
    // A landing spot in a bundle map's first room outside its intro's reach (the map's own spawn lies
    // inside it, so there the intro starts on landing), for what is tried there before the intro.
    static qorkit::geom::QORVector2D besideTheIntro() { return qorkit::geom::QORVector2D(356, 656); }
    // The planet of a bundle map, or an empty one; the monster lands at the map's spawn or at start.
    kq3::world::GameWorld& land(const std::string& mapFile = {}, const std::string& mapId = {}, const std::string& theme = "octopus",
                                const std::optional<qorkit::geom::QORVector2D>& start = std::nullopt) {
        qorkit::Ref<kqcore::world::map::MapData> map;
        if (!mapFile.empty()) {
            kqcore::Content::loadJSON({mapFile});
            map = kqcore::Content::get<kqcore::world::map::MapData>(mapId);
        }
        planet = qorkit::make<kq3::world::GameWorld>(map, theme, save, start);
        game->set_world(planet);
        stepper->frames(2);
        return *planet;
    }
    // The clips of every mission a bundle map's rooms may hold.
    static void preloadMissionClips() {
        qorkit::assets::QORAssets::preloadDefinitions(
            {"kq3/assets/images/world/challengedoor.json", "kq3/assets/images/world/dragon.json",
             "kq3/assets/images/world/match_cast.json", "kq3/assets/images/world/meteor.json",
             "kq3/assets/images/objects/signs.json", "kq3/assets/images/objects/stepping_stones.json"});
    }
    kqcore::monster::Monster& monster() { return *planet->get_monster(); }
    // The planet's objects of type T, in the order they stand.
    template <class T>
    std::vector<qorkit::Ref<T>> all() {
        std::vector<qorkit::Ref<T>> out;
        for (const auto& o : *planet->objects)
            if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(qorkit::Ref<T>(t));
        return out;
    }
    // The monster set down at a world point, a few frames given to the world to notice it.
    void put(double x, double y) {
        monster().setPosition(x, y);
        stepper->frames(3);  // the game steps at 1/30 s
    }
    // A room made from its properties record the way a map makes it, placed at (x, y) on the planet.
    qorkit::Ref<kq3::world::Room> addRoom(const std::string& properties, double x, double y) {
        qorkit::Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(qorkit::Dynamic::parseJson(
            R"({"class": "kq3.world.Room", "properties_class": "kq3.world.RoomProperties", "properties": )" + properties + "}"));
        type->link(kqcore::Content::data());
        auto room = qorkit::cast<kq3::world::Room>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        room->setPosition(x, y);
        planet->add(room.get());
        return room;
    }
    // Frames until the condition holds, or -1 after `seconds` of frames.
    int framesUntil(const std::function<bool()>& done, double seconds = 10) {
        const int limit = static_cast<int>(seconds * 60);
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }
    bool runUntil(const std::function<bool()>& done, double seconds = 10) { return framesUntil(done, seconds) != -1; }
    // Where a point of the view lies on the stage, in the window's pixels where input lands: the
    // view is as high at every window size, so the stage scales it.
    qorkit::geom::QORVector2D stagePoint(const qorkit::geom::QORVector2D& viewport) const {
        const double k = stageHeight / planet->camera->viewportHeight;
        return qorkit::geom::QORVector2D(viewport.x * k, viewport.y * k);
    }
    // A quick tap at a point of the view.
    void tapScreen(const qorkit::geom::QORVector2D& viewport) {
        const qorkit::geom::QORVector2D s = stagePoint(viewport);
        input->mouseDown(s.x, s.y);
        stepper->frames(2);  // the game steps at 1/30 s
        input->mouseUp(s.x, s.y);
        stepper->frames(2);
    }
    void tapWorld(double x, double y) {
        qorkit::geom::QORVector2D s;
        planet->camera->worldToViewport(qorkit::geom::QORVector2D(x, y), s);
        tapScreen(s);
    }
    // Frames until the view stops moving (a child looks before pressing), two seconds at most.
    void waitForStillView() {
        qorkit::geom::QORVector2D last(planet->camera->get_position().x + 1, planet->camera->get_position().y);
        runUntil([&] {
            const qorkit::geom::QORVector2D& now = planet->camera->get_position();
            const bool still = std::hypot(now.x - last.x, now.y - last.y) < 0.05;
            last.set(now.x, now.y);
            return still;
        }, 2);
    }
    // Leads the monster to a world point as a child does: presses on the monster, then holds the
    // pointer where it should go (it walks to 15 points below the pointer) until it is there (it
    // stops within its chase dead zone, 30 points), or
    // until `stop` holds (the world took the monster over on its way).
    bool leadMonsterTo(double x, double y, const std::function<bool()>& stop = nullptr, double seconds = 10) {
        waitForStillView();
        auto screen = [&](double wx, double wy) {
            qorkit::geom::QORVector2D s;
            planet->camera->worldToViewport(qorkit::geom::QORVector2D(wx, wy), s);
            return stagePoint(s);
        };
        const qorkit::geom::QORVector2D start = screen(monster().get_position().x, monster().get_position().y - 30);
        input->mouseMove(start.x, start.y);
        input->mouseDown(start.x, start.y);
        stepper->frames(2);
        const bool arrived = runUntil([&] {
            const qorkit::geom::QORVector2D s = screen(x, y - 15);
            input->mouseMove(s.x, s.y);
            return std::hypot(monster().get_position().x - x, monster().get_position().y - y) <= 32 || (stop && stop());
        }, seconds);
        const qorkit::geom::QORVector2D end = screen(x, y - 15);
        input->mouseUp(end.x, end.y);
        stepper->frames(2);
        return arrived;
    }
    qorkit::Ref<kqcore::phonics::WordData> word(const std::string& text) {
        return kqcore::Content::get<kqcore::phonics::WordData>("word_" + text);
    }

    int stageWidth = 800, stageHeight = 600;  // a test may set others before SetUp
    qorkit::MersenneRandom random{5};
    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    qorkit::Ref<kqcore::Game> game;
    qorkit::Ref<kqcore::session::PlayerData> player;
    qorkit::Ref<kqcore::session::Save> save;
    qorkit::Ref<kq3::world::GameWorld> planet;
};

}  // namespace kq3_test
