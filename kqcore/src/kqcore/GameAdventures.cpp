// Game core: the minigame registry, the learning goals a minigame starts with, and the minigame
// world's debug completion.
#include "kqcore/Game.h"

#include "kqcore/Chapter.h"
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/games/AdventureLearningGoals.h"
#include "kqcore/games/GameData.h"
#include "kqcore/games/GameInstanceProperties.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORWorld.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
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

bool isAdventureWorld(const qorkit::QORWorld& w) {
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    std::string name = classes.nameOf(w);
    return !name.empty() && classes.isInstanceOf(name, kAdventureWorldClass);
}

int indexIn(const GPCList& list, const GPC& g) {
    auto found = std::find(list.begin(), list.end(), g);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void removeOnce(GPCList& list, const GPC& g) {
    auto found = std::find(list.begin(), list.end(), g);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void Game::registerAdventures(const std::vector<Ref<games::GameData>>& games) {
    for (const Ref<games::GameData>& game : games)
        if (game && game->id && !Content::data().get(*game->id)) Content::data().add(game);
}

Ref<games::GameData> Game::getGameForId(const std::string& name) {
    return Content::get<games::GameData>(games::GameData::ID_PREFIX + name);
}

Ref<games::AdventureLearningGoals> Game::learningGoalsFor(const games::GameInstanceProperties& properties,
                                                          const session::Save& save, bool canExit) const {
    auto goals = qorkit::make<games::AdventureLearningGoals>();
    goals->onlyUseTargetAsGoal = properties.onlyUseTargetAsGoal;
    const GPCList& order = Phonics::gpcs();
    GPCList others;
    if (properties.targetGPCs && !properties.targetGPCs->empty()) {
        const GPCList& targets = *properties.targetGPCs;
        GPC target = QORArrayUtils::random(targets);
        goals->targetGPCs = GPCList{target};
        GPCList copy = targets;
        QORArrayUtils::randomise(copy);
        int maxIndex = -1;
        for (const GPC& g : copy) {
            if (g != target) others.push_back(g);
            maxIndex = std::max(maxIndex, indexIn(order, g));
        }
        std::size_t headSize = std::min(order.size(), static_cast<std::size_t>(std::max(5, maxIndex + 1)));
        GPCList head(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(headSize));
        QORArrayUtils::shuffle(head);
        for (const GPC& g : head)
            if (g != target && indexIn(others, g) < 0) others.push_back(g);
    } else {
        GPC current = save.currentGPC;
        const GPCList* sequence = _chapter && _chapter->gpcSequence ? &*_chapter->gpcSequence : nullptr;
        others = save.getMasteredGPCsSortedByPriority(4, sequence);
        if (!current) {
            GPCList pool = order;
            // Cut the pool at the sequence's end, when the sequence has one in the global order; an
            // empty or foreign sequence keeps the whole order, so the game still gets a target.
            int last = sequence && !sequence->empty() ? indexIn(order, sequence->back()) : -1;
            if (last >= 0) pool.resize(static_cast<std::size_t>(last) + 1);
            current = QORArrayUtils::random(pool);
            others = pool;
            removeOnce(others, current);
            QORArrayUtils::shuffle(others);
        }
        goals->targetGPCs = current ? GPCList{current} : GPCList();
    }
    for (const GPC& g : *goals->targetGPCs) removeOnce(others, g);
    goals->otherGPCsPriority = std::move(others);
    goals->words = properties.words;
    goals->tricky = properties.tricky;
    if (properties.game) goals->id = properties.game->id;
    int difficulty = properties.difficulty;
    if (difficulty < 0) difficulty = _chapter ? _chapter->adventureDifficulty : 0;
    goals->difficulty = difficulty;
    goals->starCounterVisible = properties.starCounterVisible;
    goals->canExit = canExit;
    return goals;
}

void Game::_debugCompleteWorld() {
    if (world && isAdventureWorld(*world)) {
        const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
        if (const qorkit::PropertyTable* table = classes.propertyTable(classes.nameOf(*world)))
            if (table->find("complete")) table->set(*world, "complete", 1);
    }
    if (_chapter) _chapter->completedWorld();
}

}  // namespace kqcore
