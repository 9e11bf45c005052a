/*
 * Runs the activity world inside a chapter and decides what the end of a world means. New settings
 * and a loaded save both lead to tryStart, which starts the world once a save and a game are
 * there. When a world ends, transitionToNextWorld either returns from a minigame to the waiting
 * activity world or completes the chapter.
 */
#include "kqcore/vuvevidov/VuvevidovChapter.h"

#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/session/Save.h"
#include "kqcore/vuvevidov/VuvevidovSettings.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"

namespace kqcore::vuvevidov {

using qorkit::Ref;

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VuvevidovChapter>(VuvevidovChapter::kClassName, "kqcore.Chapter")
                          .factory());
}

VuvevidovChapter::VuvevidovChapter() {
    id = CHAPTER_ID;
    name = "Adventure";
}

VuvevidovChapter::~VuvevidovChapter() = default;

const Ref<VuvevidovSettings>& VuvevidovChapter::set_settings(const Ref<VuvevidovSettings>& value) {
    settings = value;
    tryStart();
    return settings;
}

// Its callers may come in either order: a call made too early does nothing. Settings are not
// tested, so a null is passed on, and the world then keeps its defaults and shows the exit button.
void VuvevidovChapter::tryStart() {
    if (!save || !game) return;
    _reportedComplete = false;
    qorkit::QORWorld* world =
        game->transitionToWorldClass(WORLD_CLASS, qorkit::dynamicArgs(save, settings));
    if (auto* activity = dynamic_cast<VuvevidovWorld*>(world)) activity->fadeOutOnComplete = true;
}

void VuvevidovChapter::loadGameForSave(const Ref<session::Save>& s) {
    Chapter::loadGameForSave(s);
    tryStart();
}

void VuvevidovChapter::debugStart() { loadGameForSave(save); }

void VuvevidovChapter::transitionToNextWorld() {
    Chapter::transitionToNextWorld();
    if (!game) return;
    auto* minigame = dynamic_cast<games::AdventureWorldBase*>(game->world.get());
    if (minigame && game->get_hasBackgroundWorlds()) {
        // Read before returnToPreviousWorld, which changes game->world; the cast after it looks at
        // the world returned to.
        const bool complete = minigame->complete;
        Log::info(std::string("[CHAPTER] Back in the activity game from a minigame ") + (complete ? "completed" : "left"));
        game->returnToPreviousWorld();
        if (auto* activity = dynamic_cast<VuvevidovWorld*>(game->world.get())) {
            if (complete) activity->gpcPlanetComplete();
            else activity->gpcPlanetQuit();
        }
        return;
    }
    // The finale and the back button both end the game; whichever comes first is the one counted.
    if (_reportedComplete) return;
    // Set before completedChapter, so a second call arriving meanwhile stops at the test above.
    // tryStart clears it when it starts a world.
    _reportedComplete = true;
    Log::info("[CHAPTER] Activity game completed");
    completedChapter();
    settings.reset();
    tryStart();
}

}  // namespace kqcore::vuvevidov
