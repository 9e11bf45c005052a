/*
 * Builds a minigame world from a save and its learning goals, then tells the game core how the
 * game goes. The init overloads end in one that fills the GPC lists, the tricky word and the HUD,
 * and the later steps read that state. ready, completed and exitActivated pass through sendEvent,
 * which attaches the target GPC tokens to the event. completed can run twice for one game: a
 * tricky-word hunt sits between the two calls, and the completion event belongs to the second.
 */
#include "kqcore/games/AdventureWorldBase.h"

#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/ui/TrickyHunt.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/runtime/Random.h"

namespace kqcore::games {

using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// The world base is named so data and the game core can create and recognise minigame worlds.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<world::GameWorldBase>("kqcore.world.GameWorldBase",
                                                                          "qorkit.QORWorld"));

// The table is a function-local static, so it exists by the time the registration below asks for
// it during static initialisation.
const qorkit::PropertyTable& adventureWorldProperties() {
    static const qorkit::PropertyTable table = [] {
        qorkit::PropertyTable t;
        t.field("complete", &AdventureWorldBase::complete);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<AdventureWorldBase>(AdventureWorldBase::kClassName,
                                                                        "kqcore.world.GameWorldBase")
                          .argsFactory()
                          .properties(adventureWorldProperties()));

}  // namespace

void AdventureWorldBase::init(const std::vector<Dynamic>& args) {
    // A short argument list yields an empty Dynamic for the missing positions instead of an index
    // past the end.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : Dynamic(); };
    init(arg(0).asRef<session::Save>(), arg(1).asRef<minigame::AdventureLearningGoals>(), arg(2).asRef<minigame::AdventureProperties>());
}

void AdventureWorldBase::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                              const Ref<minigame::AdventureProperties>&) {
    GameWorldBase::init(save);
    // Without goals the world keeps its default lists and id, and gets no star counter, back
    // button or progress bar from here.
    if (!goals) return;
    if (goals->starCounterVisible) ui->addStarCounter(save ? save->stars : 0);
    if (goals->canExit) ui->addBackButton([this](qorkit::ui::QORUIEvent*) { exitActivated(); });
    _gameId = goals->id;
    ui->addProgressBar();
    _targetGPCs = goals->targetGPCs.value_or(GPCList{});
    // _targetGPCs must be filled first, because the targets are taken out here. The combined list
    // below then repeats no target from the others.
    if (goals->otherGPCsPriority)
        _otherGPCsPriority = Phonics::getSetCopyWithElementsFromOtherSetRemoved(*goals->otherGPCsPriority, _targetGPCs);
    _combinedGPCs = _targetGPCs;
    _combinedGPCs.insert(_combinedGPCs.end(), _otherGPCsPriority.begin(), _otherGPCsPriority.end());
    trickyWord = goals->tricky;
    _difficulty = goals->difficulty;
}

std::vector<std::string> AdventureWorldBase::getGPCTokens(const GPCList* gpcs) {
    std::vector<std::string> tokens;
    // A null list gives no tokens. A null entry gives an empty string, so token positions still
    // match the list's positions.
    if (gpcs)
        for (const Ref<phonics::GPCData>& g : *gpcs) tokens.push_back(g ? g->token : std::string());
    return tokens;
}

Dynamic AdventureWorldBase::getMinigameEvent(const GPCList* gpcs) {
    Dynamic::Array tokens;
    for (std::string& t : getGPCTokens(gpcs)) tokens.emplace_back(std::move(t));
    return Dynamic::object({{"gpcs", Dynamic(std::move(tokens))}});
}

AdventureWorldBase::GPCList AdventureWorldBase::createNonTargetGPCSet(int count, bool avoidTargetClashes,
                                                                      bool checkEachOther) const {
    // Draws from the non-target pool. The targets are handed over as a list to compare against if
    // clashes with them matter; otherwise null switches that comparison off.
    return Phonics::getGPCSetFromSet(&_otherGPCsPriority, count, checkEachOther,
                                     avoidTargetClashes ? &_targetGPCs : nullptr, true);
}

void AdventureWorldBase::ready() {
    GameWorldBase::ready();
    sendEvent("minigame_started");
}

void AdventureWorldBase::completed() {
    complete = true;
    ui->set_progress(1);
    Ref<phonics::WordData> tricky = trickyWord;
    if (tricky && tricky->demoSentences && !tricky->demoSentences->empty()) {
        // The game counts as completed once, when the hunt is over.
        auto hunt = qorkit::make<ui::TrickyHunt>(tricky->demoSentences->front(), nullptr, tricky);
        hunt->onComplete = [this] { completed(); };
        // Must be cleared before the hunt can finish: its callback calls completed again, and a
        // word still set here would start another hunt instead of reaching the completion event.
        // The local reference keeps the word usable meanwhile.
        trickyWord = nullptr;
        hunt->set_zIndex(10000);
        hunt->set_scrollRatio(0);
        hunt->setPosition(camera->viewportWidth * 0.5, camera->viewportHeight * 0.5);
        add(hunt.get());
        return;
    }
    sendEvent("minigame_completed");
    // Decided before the base completion runs, so code reached from there already sees the result.
    // A draw of 0.2 earns the bonus, 0.5 does not.
    awardBonus = qorkit::Random::current().next() < 0.33;
    GameWorldBase::completed();
}

void AdventureWorldBase::exitActivated() {
    Ref<AdventureWorldBase> keep(this);  // leaving may drop the game's last reference
    GameWorldBase::exitActivated();
    sendEvent("minigame_cancelled");
}

void AdventureWorldBase::sendEvent(const std::string& name) {
    // With no game core attached the event is dropped silently.
    if (_kqGame) _kqGame->handleEvent(name, _gameId, getMinigameEvent(&_targetGPCs), 2);
}

}  // namespace kqcore::games
