// Game core: the minigame registry, the learning goals a minigame starts with, the minigame launch,
// the critical-error screen and the minigame world's debug completion.
#include "kqcore/Game.h"

#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/world/GameWorldBase.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/QORWorld.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"
#include "qorkit/runtime/PropertyTable.h"

#include <algorithm>

namespace kqcore {

using qorkit::Ref;
using qorkit::helpers::QORArrayUtils;
using GPC = Ref<phonics::GPCData>;
using GPCList = std::vector<GPC>;

namespace {

// The minigame world base registers itself under this name, with a numeric "complete" property.
constexpr const char* kAdventureWorldClass = "kqcore.games.AdventureWorldBase";

// Decides by registered class name and ancestry, so no minigame header is needed here. A world
// whose class is not registered has an empty name and counts as no minigame.
bool isAdventureWorld(const qorkit::QORWorld& w) {
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    std::string name = classes.nameOf(w);
    return !name.empty() && classes.isInstanceOf(name, kAdventureWorldClass);
}

// Position of the GPC in the list, or -1 when it is absent; callers use the sign as a membership
// test.
int indexIn(const GPCList& list, const GPC& g) {
    auto found = std::find(list.begin(), list.end(), g);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Erases the first match only, and does nothing when there is none.
void removeOnce(GPCList& list, const GPC& g) {
    auto found = std::find(list.begin(), list.end(), g);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Null records and records without an id are skipped. When the list holds the same id twice the
// first one stays, because each lookup sees the records added before it.
void Game::registerAdventures(const std::vector<Ref<minigame::GameData>>& games) {
    for (const Ref<minigame::GameData>& game : games)
        if (game && game->id && !Content::data().get(*game->id)) Content::data().add(game);
}

Ref<minigame::GameData> Game::getGameForId(const std::string& name) {
    return Content::get<minigame::GameData>(minigame::GameData::ID_PREFIX + name);
}

// Picks the target in one of two ways, from the instance's own targets or from the save, and
// builds the other GPCs to match. The words, difficulty and flags are then filled in the same way
// for both.
Ref<minigame::AdventureLearningGoals> Game::learningGoalsFor(const minigame::GameInstanceProperties& properties,
                                                          const session::Save& save, bool canExit) const {
    auto goals = qorkit::make<minigame::AdventureLearningGoals>();
    goals->onlyUseTargetAsGoal = properties.onlyUseTargetAsGoal;
    const GPCList& order = Phonics::gpcs();
    GPCList others;
    if (properties.targetGPCs && !properties.targetGPCs->empty()) {
        const GPCList& targets = *properties.targetGPCs;
        GPC target = QORArrayUtils::random(targets);
        goals->targetGPCs = GPCList{target};
        // The shuffle works on a copy, so the instance's own target list keeps its order for later
        // launches.
        GPCList copy = targets;
        QORArrayUtils::randomise(copy);
        int maxIndex = -1;
        for (const GPC& g : copy) {
            // The instance's remaining targets go in first, which places them ahead of the GPCs
            // added from the global order below.
            if (g != target) others.push_back(g);
            maxIndex = std::max(maxIndex, indexIn(order, g));
        }
        // Takes the global order up to the furthest target, but at least five entries and never
        // more than exist. Targets at indexes 2 and 7 give the first 8; a single target at index 1
        // gives the first 5.
        std::size_t headSize = std::min(order.size(), static_cast<std::size_t>(std::max(5, maxIndex + 1)));
        GPCList head(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(headSize));
        QORArrayUtils::shuffle(head);
        for (const GPC& g : head)
            if (g != target && indexIn(others, g) < 0) others.push_back(g);
    } else {
        GPC current = save.currentGPC;
        const GPCList* sequence = _chapter && _chapter->gpcSequence ? &*_chapter->gpcSequence : nullptr;
        // This list stands only when the save has a current GPC; otherwise the block below
        // replaces it with the rest of the pool.
        others = save.getMasteredGPCsSortedByPriority(4, sequence);
        if (!current) {
            GPCList pool = order;
            // Cut the pool at the sequence's end, when the sequence has one in the global order; an
            // empty or foreign sequence keeps the whole order, so the game still gets a target.
            int last = sequence && !sequence->empty() ? indexIn(order, sequence->back()) : -1;
            // The sequence's last GPC is included: at index 11 of the global order it leaves a
            // pool of 12.
            if (last >= 0) pool.resize(static_cast<std::size_t>(last) + 1);
            current = QORArrayUtils::random(pool);
            others = pool;
            removeOnce(others, current);
            QORArrayUtils::shuffle(others);
        }
        // With no GPC at all the target list is empty and not a list holding null, so the loop
        // below has nothing to remove.
        goals->targetGPCs = current ? GPCList{current} : GPCList();
    }
    // A target must not also be offered among the others. This matters mostly for the save's list,
    // which may contain the current GPC; the first branch has already left its target out.
    for (const GPC& g : *goals->targetGPCs) removeOnce(others, g);
    goals->otherGPCsPriority = std::move(others);
    goals->words = properties.words;
    goals->tricky = properties.tricky;
    if (properties.game) goals->id = properties.game->id;
    int difficulty = properties.difficulty;
    // A negative difficulty means the instance sets none, so the chapter's value applies, or 0
    // when no chapter is running.
    if (difficulty < 0) difficulty = _chapter ? _chapter->adventureDifficulty : 0;
    goals->difficulty = difficulty;
    goals->starCounterVisible = properties.starCounterVisible;
    goals->canExit = canExit;
    return goals;
}

Ref<qorkit::QORWorld> Game::transitionToAdventure(const Ref<minigame::GameInstanceProperties>& properties,
                                                  const Ref<session::Save>& save, bool segue, bool canExit) {
    if (!properties || !properties->game || properties->game->gameClass.empty() || !save) return {};
    // A record naming a world this build does not have launches nothing, and the current world stays.
    if (!qorkit::ClassRegistry::instance().isInstanceOf(properties->game->gameClass, "qorkit.QORWorld")) {
        kqcore::Log::warn("[GAME] No minigame world \"" + properties->game->gameClass + "\" in this build");
        return {};
    }
    Ref<minigame::AdventureLearningGoals> goals = learningGoalsFor(*properties, *save, canExit);
    // The new world is made with the save, the learning goals and the instance's own properties,
    // in that order.
    Ref<qorkit::QORWorld> launched(transitionToWorldClass(
        properties->game->gameClass, qorkit::dynamicArgs(save, goals, properties->properties), segue));
    // The world is already on screen at this point, so null here means only that it is no minigame
    // world; the null results above leave the current world in place.
    return launched && isAdventureWorld(*launched) ? launched : Ref<qorkit::QORWorld>();
}

// The same description is tracked and shown to the player, so an email quoting it can be matched
// with the logged event.
void Game::presentCriticalGenericError(const std::optional<session::SessionError>& error) {
    std::string description = session::Session::getDescriptionForError(error);
    session->trackEvent(_gameId, "critical_error", description);
    const std::string gap = "\n\n\n\t\t\t\t";
    presentCriticalError("Oops! Something has gone wrong with the game. Here are some things to try:" + gap +
                         "1. Reload this page - it may work if you just try again." + gap +
                         "2. If that doesn't work, double check that your internet connection is working." + gap +
                         "3. If everything looks ok with the internet, we may need to give you a hand getting things "
                         "working. The best thing is to email us at " +
                         SUPPORT_EMAIL + " and say that you got a '" + description + "' error.");
}

void Game::presentCriticalError(const std::string& message) {
    // When the primary font is what failed, the rounded outline font still tells it.
    const Ref<qorkit::text::QORBitmapFont>& primary = Content::primaryFont();
    Ref<qorkit::text::IFont> font(primary);
    if (!primary || !primary->get_damage().empty()) font = Ref<qorkit::text::IFont>(Content::primaryFontVector());
    auto text = qorkit::make<qorkit::text::QORText>(message, font, 20, 600, 0x000000, 2);
    text->visual->set_anchor(9);
    auto screen = qorkit::make<world::GameWorldBase>(Ref<session::Save>());
    text->setPosition(400, 300);
    screen->add(text.get());
    // The text starts invisible and fades in. The fade also plays after a stop, because update()
    // keeps running the engine.
    text->set_alpha(0);
    qorkit::QORObjectAnim(text->animate(1)).alpha(1).end();
    // The world that was current is neither disposed nor kept.
    set_world(screen);
}

// The fault is logged and the stopped state set before the screen is built, so both hold even if
// showing the screen throws in turn.
void Game::_stop(const std::exception& fault) {
    Log::error(std::string("The game stopped: ") + fault.what());
    _stopped = true;
    _stopReason = fault.what();
    // The exception may have left the engine's update halfway, before _step could clear this flag.
    _midUpdate = false;
    presentCriticalError(std::string("Oops! Something has gone wrong with the game, and it cannot go on:\n\n") +
                         fault.what() + "\n\nInstalling the game again may mend it. If not, please email us at " +
                         SUPPORT_EMAIL + ".");
}

// Marks a minigame world complete through its registered property, without knowing its C++ type,
// and skips that for other worlds or a class without the property. The running chapter is told in
// every case, so the gesture also moves on from plain worlds.
void Game::_debugCompleteWorld() {
    if (world && isAdventureWorld(*world)) {
        const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
        if (const qorkit::PropertyTable* table = classes.propertyTable(classes.nameOf(*world)))
            if (table->find("complete")) table->set(*world, "complete", 1);
    }
    if (_chapter) _chapter->completedWorld();
}

}  // namespace kqcore
