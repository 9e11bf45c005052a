// Ten minutes of game time of the flower running game, headless and faster than real time: the
// monster runs, collects, jumps the gaps between the jump platforms, and at every junction takes the
// right and the wrong path in turn (the right-choice count is kept below the end so the game never
// completes, and difficulty 1 adds the jump platforms after each loop). Every simulated minute it
// prints the resident memory, the allocations alive and the cost of a frame, so both can be seen to
// stay flat while the track is built ahead of the view all the time.
// Run from the build directory after the `bundle` target (or set KQ_BUNDLE_DIR).
#include "../../../qorkit/bench/AllocationCounter.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/games/run/Builder.h"
#include "kqcore/games/run/FSM.h"
#include "kqcore/games/run/RunForestWorld.h"
#include "kqcore/games/run/Track.h"
#include "kqcore/games/run/TrackNode.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

using namespace qorkit;
using kqcore::games::run::RunForestWorld;

double residentMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// With "gl" as the argument each frame is a whole headless frame (input, step, display list and the GL
// draw); without it the frame is the world step and its draw into the display list.
int main(int argc, char** argv) {
    const bool drawGL = argc > 1 && std::string(argv[1]) == "gl";
    kqtest::GameStepper stepper(800, 600);
    stepper.host().setDrawing(nme::app::StageHost::Drawing::EveryFrame);  // the GL frame is what is measured
    kqtest::InputInjector input(stepper.stage(), &stepper.host());
    assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    kqcore::Content::primaryFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    kqcore::Content::readableFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
    Ref<kqcore::Game> game = make<kqcore::Game>(std::string("kq1"));
    std::vector<Ref<kqcore::phonics::GPCData>> gpcs;
    for (const char* t : {"s", "a", "t", "p", "i", "n"})
        gpcs.push_back(make<kqcore::phonics::GPCData>(Dynamic::object({{"grapheme", t}, {"phoneme", t}})));
    kqcore::Phonics::reset();
    kqcore::Phonics::init(gpcs, {});
    kqcore::Content::registerDataTypes();
    kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
    assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
    kqcore::Audio::init();
    MersenneRandom random(7);
    Random::setCurrent(&random);

    Ref<kqcore::session::Save> save = make<kqcore::session::PlayerData>()->getSaveForGameId("kq1");
    save->monster = make<kqcore::monster::MonsterData>();
    save->monster->randomise();
    auto goals = make<kqcore::minigame::AdventureLearningGoals>();
    goals->id = "game_run";
    goals->difficulty = 1;
    goals->targetGPCs = std::vector<Ref<kqcore::phonics::GPCData>>{gpcs[0], gpcs[2]};
    goals->otherGPCsPriority = std::vector<Ref<kqcore::phonics::GPCData>>{gpcs[1], gpcs[3], gpcs[4], gpcs[5]};
    Ref<RunForestWorld> run = make<RunForestWorld>(save, goals, nullptr);
    game->set_world(run);

    const int framesPerMinute = 60 * 60;
    const int minutes = 10;
    int junctions = 0;
    bool right = true, pending = false, held = false;
    std::printf("%6s %9s %9s %12s %11s %11s %9s %6s\n", "minute", "monster x", "RSS MiB", "live allocs",
                "frame us", "worst us", "allocs/f", "junct");
    for (int minute = 1; minute <= minutes; ++minute) {
        double totalUs = 0, worstUs = 0;
        const long allocationsBefore = bench::allocations.load();
        for (int f = 0; f < framesPerMinute; ++f) {
            const bool running = run->_monsterFsm->get_state() == std::optional<std::string>("RUNNING");
            const kqcore::games::run::TrackNode* under = run->_monsterLastTrackNode;
            const bool gapAhead = under && under->next && (under->next->line.x1 != under->line.x2 ||
                                                          under->next->line.y1 != under->line.y2);
            if (!run->_topPath && running && gapAhead && run->_monster->get_position().x > under->line.x2 - 80) {
                input.mouseDown(400, 300);
                held = true;
            } else if (run->_topPath && run->_secondaryTrack->world) {
                pending = true;
                const bool upper = (run->_topPath == run->_currentLearningGoal) == right;
                if (upper && running && run->_monster->get_position().x > run->_secondaryTrack->builder->start->x - 110) {
                    input.mouseDown(400, 300);
                    held = true;
                }
            } else if (pending && !run->_topPath) {
                pending = false;
                ++junctions;
                // Never the third right choice: the run goes on.
                run->_learningSectionsComplete = std::min(run->_learningSectionsComplete, 1);
                right = !right;
            }
            const auto t0 = std::chrono::steady_clock::now();
            if (drawGL) stepper.frame();
            else {
                stepper.clock.advance(1.0 / 60);
                game->tick();
            }
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            totalUs += us;
            if (held) {
                input.mouseUp(400, 300);
                held = false;
            }
            worstUs = std::max(worstUs, us);
        }
        std::printf("%6d %9.0f %9.1f %12ld %11.1f %11.1f %9.1f %6d\n", minute, run->_monster->get_position().x,
                    residentMiB(), bench::allocations.load() - bench::frees.load(), totalUs / framesPerMinute, worstUs,
                    static_cast<double>(bench::allocations.load() - allocationsBefore) / framesPerMinute, junctions);
    }
    std::printf("junctions %d, complete %d\n", junctions, run->complete ? 1 : 0);
    game->set_world(nullptr);
    run->dispose();
    Random::setCurrent(nullptr);
    return 0;
}
