// A game core running a minigame world on a headless stage with the bundle's fonts, a few GPCs
// built in code, a player's save and learning goals, and a chapter that records the events it gets
// and, once a world is done, returns to the world that launched it.
#pragma once

#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/games/BlendSegmentAdventureBase.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/WordData.h"
#include "kqtest/GameStepper.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/UIController.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace games_test {

using kqcore::minigame::AdventureLearningGoals;
using kqcore::games::AdventureWorldBase;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using GPC = Ref<kqcore::phonics::GPCData>;

class EventChapter : public kqcore::Chapter {
public:
    void handleEvent(const std::string& name, const std::optional<std::string>& id, const Dynamic& data) override {
        std::string tokens;
        for (const Dynamic& t : data.get("gpcs").asArray()) tokens += (tokens.empty() ? "" : ",") + t.asString();
        events.push_back(name + ":" + id.value_or("null") + ":" + tokens);
    }
    void transitionToNextWorld() override {
        if (game) game->returnToPreviousWorld();
    }
    std::vector<std::string> events;
};

class AdventureWorld : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Content::primaryFont() =
            make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        kqcore::Content::readableFont() =
            make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        for (const char* t : {"s", "a", "t", "p", "i", "n"})
            gpcs.push_back(make<kqcore::phonics::GPCData>(Dynamic::object({{"grapheme", t}, {"phoneme", t}})));
        for (const char* w : {"at", "it", "in", "an", "sat", "pin", "tap", "tin", "spin"})
            words.push_back(make<kqcore::phonics::WordData>(Dynamic::object({{"word", w}})));
        // The game core runs the stage in place of the plain engine game.
        core = make<kqcore::Game>(std::string("kq1"));
        game = core;
        game->set_world(world);
        // After the game core, which loads the bundle's own phonics data.
        kqcore::Phonics::reset();
        kqcore::Phonics::init(gpcs, words);
        chapter = make<EventChapter>();
        core->_chapter = chapter;
        chapter->game = core.get();
        // The engine's own draws run on from whatever the tests before took from them; the save's
        // monster comes from draws of its own, so every test starts with the same one.
        qorkit::MersenneRandom monsterDraws(kSaveSeed);
        qorkit::Random::setCurrent(&monsterDraws);
        save = newSave();
        qorkit::Random::setCurrent(nullptr);
        goals = make<AdventureLearningGoals>();
        goals->id = "game_space";
        goals->targetGPCs = std::vector<GPC>{gpcs[0]};
        goals->otherGPCsPriority = std::vector<GPC>{gpcs[1], gpcs[0], gpcs[2]};
    }
    void TearDown() override {
        // A minigame that has gone back to the world that launched it is disposed already.
        if (adventure && core->world == adventure) {
            adventure->_kqGame = nullptr;
            adventure->dispose();
        }
        adventure.reset();
        core->_chapter = nullptr;
        kqcore::Phonics::reset();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        RunningWorld::TearDown();
    }
    template <class W = AdventureWorldBase>
    Ref<W> start() {
        Ref<W> made = make<W>(save, goals, nullptr);
        adventure = made;
        game->set_world(adventure);
        stepper->frame();
        return made;
    }
    // Starts the minigame on top of the fixture's world, as a chapter launches one.
    template <class W>
    Ref<W> launch(const Ref<kqcore::minigame::AdventureProperties>& properties = nullptr) {
        Ref<W> made = make<W>(save, goals, properties);
        adventure = made;
        core->segueToWorld(made);
        stepper->frame();
        return made;
    }
    static Ref<kqcore::phonics::WordData> word(const std::string& w) { return kqcore::Phonics::getWord(w); }
    // Runs the world for that long at 1/60 s a frame.
    void run(double seconds) { stepper->frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Known draws from here on, the player's monster among them (its save is made again). The reset at
    // tear-down puts the engine's own draws back.
    void seedDraws(std::uint32_t seed) {
        seeded.emplace(seed);
        qorkit::Random::setCurrent(&*seeded);
        save = newSave();
    }
    // The option of the set (GPC views) whose GPC is, or is not, the one the game looks for; null
    // without one.
    static qorkit::QORObject* optionAnswering(const kqcore::games::BlendSegmentAdventureBase& game,
                                              const std::vector<Ref<qorkit::QORObject>>& set, bool right) {
        for (const auto& o : set) {
            auto* view = dynamic_cast<kqcore::phonics::BaseView*>(o.get());
            if (game.isCorrectGPC(qorkit::cast<kqcore::phonics::GPCData>(view->data)) == right) return o.get();
        }
        return nullptr;
    }
    // The pointer moves there, then goes down and up, a frame each.
    void press(double x, double y) {
        input->mouseMove(x, y);
        stepper->frame();
        input->mouseDown(x, y);
        stepper->frame();
        input->mouseUp(x, y);
        stepper->frame();
    }

    static constexpr std::uint32_t kSaveSeed = 1;
    static Ref<kqcore::session::Save> newSave() {
        return make<kqcore::session::PlayerData>()->getSaveForGameId("kq1");
    }

    std::vector<GPC> gpcs;
    std::vector<Ref<kqcore::phonics::WordData>> words;
    Ref<kqcore::Game> core;
    Ref<EventChapter> chapter;
    Ref<kqcore::session::Save> save;
    Ref<AdventureLearningGoals> goals;
    Ref<AdventureWorldBase> adventure;
    std::optional<qorkit::MersenneRandom> seeded;
};


}  // namespace games_test
