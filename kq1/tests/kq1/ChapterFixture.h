// The first edition on the build's bundle: a game core with the content and the shared clips
// loaded, the edition's chapter, a player's save for it, and the analytics events the chapter sends
// (read from the log, where the client writes each event).
#pragma once

#include "kq1/KQ1Chapter.h"
#include "kq1/world/IslandData.h"
#include "kq1/world/IslandWorld.h"
#include "kq1/world/King.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Random.h"

#include <functional>
#include <string>
#include <vector>

namespace kq1_test {

using kq1::KQ1Chapter;
using kq1::world::IslandWorld;
using qorkit::Ref;

class ChapterFixture : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        qorkit::Random::setCurrent(&random);
        core = qorkit::make<kqcore::Game>(std::string("kq1"));
        game = core;
        game->set_world(world);
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        core->analytics = qorkit::make<kqcore::net::Analytics>();
        core->analytics->logEventsToConsole = true;
        core->session->onSave = [this](const Ref<kqcore::session::Save>&, bool) { ++saves; };
        kqcore::Log::setSink([this](const std::string& line) { lines.push_back(line); });
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId("kq1");
        chapter = qorkit::make<KQ1Chapter>();
        core->registerChapters({chapter});
    }
    void TearDown() override {
        core->loadChapter(nullptr, nullptr);
        kqcore::Log::setSink(nullptr);
        kqcore::Content::resetForTests();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        qorkit::Random::setCurrent(nullptr);
        RunningWorld::TearDown();
    }

    static Ref<kqcore::phonics::GPCData> gpc(const std::string& token) { return kqcore::Phonics::getGPC(token); }

    // The chapter loaded with the save, as the application does when a player opens the edition.
    void open() {
        core->loadChapter(chapter, save);
        stepper->frame();
    }
    // The save resumed on the island of that letter sound.
    IslandWorld& resumeAt(const std::string& token) {
        save->set_currentGPC(gpc(token));
        open();
        return *island();
    }
    IslandWorld* island() const { return dynamic_cast<IslandWorld*>(core->world.get()); }

    // The names (with their data id after a colon, when they have one) of the events sent so far.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        const std::string mark = "Analytics: ";
        for (const std::string& line : lines) {
            const auto at = line.find(mark);
            if (at == std::string::npos) continue;
            qorkit::Dynamic event = qorkit::Dynamic::parseJson(line.substr(at + mark.size()));
            std::string name = event.get("name").asString();
            if (event.get("data_id").isString() && !event.get("data_id").asString().empty())
                name += ":" + event.get("data_id").asString();
            out.push_back(name);
        }
        return out;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events()) n += e == event;
        return n;
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Frames until the condition holds, or -1 after `seconds` of game time.
    int framesUntil(const std::function<bool()>& done, double seconds = 10) {
        const int limit = static_cast<int>(seconds * 60);
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }
    void run(double seconds) { stepper->frames(static_cast<int>(seconds * 60 + 0.5)); }

    qorkit::MersenneRandom random{7};
    Ref<kqcore::Game> core;
    Ref<kqcore::session::PlayerData> player;
    Ref<kqcore::session::Save> save;
    Ref<KQ1Chapter> chapter;
    std::vector<std::string> lines;
    int saves = 0;
};

}  // namespace kq1_test
