// The third edition's chapter in a game core started on the build's bundle (headless 800 x 600),
// with helpers to run frames, finish the current world as played or left, and read the analytics
// events and log lines. When this build has no planet world yet, a plain stand-in of that class
// records the arguments the chapter gave it.
#pragma once

#include "kq3/KQ3Chapter.h"
#include "kq3/world/galaxy/GalaxyWorld.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/map/MapData.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kq3_test {

using Notes = std::vector<std::string>;

class ChapterGame : public kqcore::Game {
public:
    void transitionToFrontEnd(bool) override {}
};

// Stands in for the planet world: the four arguments it was made with.
class StandInPlanetWorld : public kqcore::world::GameWorldBase {
public:
    qorkit::Dynamic map, theme, start;
};

class ChapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
        game = qorkit::make<ChapterGame>();
        game->init("kq123");
        game->analytics->urls = {std::string("http://127.0.0.1:9/events-log-v2")};
        game->analytics->logEventsToConsole = true;
        kqcore::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
        auto& registry = qorkit::ClassRegistry::instance();
        if (!registry.find(kq3::KQ3Chapter::PLANET_WORLD)) {
            standIn = true;
            qorkit::ClassRegistry::define<StandInPlanetWorld>(kq3::KQ3Chapter::PLANET_WORLD, kqcore::world::GameWorldBase::kClassName)
                .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                    auto world = qorkit::make<StandInPlanetWorld>(a.size() > 2 ? a[2].asRef<kqcore::session::Save>()
                                                                             : qorkit::Ref<kqcore::session::Save>());
                    world->map = a.size() > 0 ? a[0] : qorkit::Dynamic();
                    world->theme = a.size() > 1 ? a[1] : qorkit::Dynamic();
                    world->start = a.size() > 3 ? a[3] : qorkit::Dynamic();
                    return qorkit::Ref<qorkit::RefCounted>(world);
                });
        }
        chapter = qorkit::make<kq3::KQ3Chapter>();
        game->registerChapters({chapter});
        player = qorkit::make<kqcore::session::PlayerData>();
        player->guid = "p-1";
        game->session->onSave = [this](const qorkit::Ref<kqcore::session::Save>& s, bool) {
            savedGPCs.push_back(s->currentGPC ? s->currentGPC->token : "null");
        };
    }
    void TearDown() override {
        kqcore::Log::resetForTests();
        game->loadChapter(nullptr, nullptr);
        chapter.reset();
        game.reset();
        input.reset();
        stepper.reset();
        if (standIn) qorkit::ClassRegistry::undefine(kq3::KQ3Chapter::PLANET_WORLD);
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::ResetHooks::resetAll();
    }

    qorkit::Ref<kqcore::session::Save> newSave() { return player->getSaveForGameId("kq3"); }
    qorkit::Ref<kqcore::phonics::GPCData> gpc(const std::string& token) { return kqcore::Phonics::getGPC(token); }
    std::string currentGPC() { return save && save->currentGPC ? save->currentGPC->token : "null"; }
    // Loads the chapter with the save.
    void play(const qorkit::Ref<kqcore::session::Save>& s) {
        save = s;
        game->loadSave(s);
    }
    // One frame of the game: the world, then the chapter's step.
    void frame() { game->update(1.0 / 60); }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }
    bool framesUntil(const std::function<bool()>& done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    qorkit::QORWorld* world() { return game->world.get(); }
    kq3::world::galaxy::GalaxyWorld* galaxy() { return dynamic_cast<kq3::world::galaxy::GalaxyWorld*>(world()); }
    // Ends the current world the way the spellbook end does (the world completed), or the way the
    // back button does.
    void finishWorld(bool played) {
        auto* w = dynamic_cast<kqcore::world::GameWorldBase*>(world());
        ASSERT_TRUE(w);
        if (played) w->completed();
        else w->exitActivated();
        frame();
    }
    // Analytics events (name and data id) logged since the last call.
    Notes takeEvents() {
        Notes events;
        for (const std::string& line : logLines) {
            if (line.rfind("Analytics: ", 0) != 0) continue;
            qorkit::Dynamic event = qorkit::Dynamic::parseJson(line.substr(11));
            qorkit::Dynamic id = event.get("data_id");
            events.push_back(event.get("name").asString() + (id.isString() ? ":" + id.asString() : ""));
        }
        logLines.clear();
        return events;
    }

    bool standIn = false;
    Notes logLines;
    Notes savedGPCs;
    std::unique_ptr<kqtest::GameStepper> stepper;
    std::unique_ptr<kqtest::InputInjector> input;
    qorkit::Ref<ChapterGame> game;
    qorkit::Ref<kq3::KQ3Chapter> chapter;
    qorkit::Ref<kqcore::session::PlayerData> player;
    qorkit::Ref<kqcore::session::Save> save;
};

}  // namespace kq3_test
