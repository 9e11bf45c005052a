/*
 * Runs a chapter's life from loading to unloading, with empty virtual methods as the steps an
 * edition fills in. start() sends the current save through loadGameForSave(), which resumes it or
 * starts a new game, and update() then counts play time, autosaves and moves between worlds. The
 * records and asset paths loaded on the way are collected so that unload() can give them all back.
 * The game link must be set before data or assets are loaded, and unload() clears it.
 */
#include "kqcore/Chapter.h"

#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore {

using qorkit::Ref;
using session::Save;

namespace {
// Seconds of game time between two automatic saves.
constexpr double kAutosaveInterval = 120;
}  // namespace

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Chapter>("kqcore.Chapter").factory());

Chapter::Chapter() = default;
Chapter::~Chapter() = default;

// Leaves an empty sequence, not an absent one, so startNewGame() would set the save's current GPC
// to null unless the list is filled first.
void Chapter::load() {
    loaded = true;
    gpcSequence = GPCList();
}

void Chapter::loadData(const std::vector<std::string>& files) {
    auto records = game->loadData(files);
    if (!_data) _data.emplace();
    // Appends, so several calls add up and one unload() returns the records of all of them.
    _data->insert(_data->end(), records.begin(), records.end());
}

void Chapter::loadAssets(const std::vector<std::string>& paths) {
    game->loadAssets(paths);
    if (!_assets) _assets.emplace();
    _assets->insert(_assets->end(), paths.begin(), paths.end());
}

// The game has to take the data and assets back before its link is cleared further down. Lists
// that were never created are skipped.
void Chapter::unload() {
    if (_data) {
        game->unloadData(*_data);
        _data.reset();
    }
    if (_assets) {
        game->unloadAssets(*_assets);
        _assets.reset();
    }
    save.reset();
    loaded = false;
    game = nullptr;
    gpcSequence.reset();
    educationalGoals = qorkit::Dynamic();
}

void Chapter::start() {
    if (save) loadGameForSave(save);
}

void Chapter::loadGameForSave(const Ref<Save>& s) {
    // A save without a current GPC counts as not yet begun.
    if (s->currentGPC) resumeExistingGame(s);
    else startNewGame(s);
}

void Chapter::startNewGame(const Ref<Save>& s) {
    if (gpcSequence) s->set_currentGPC(gpcSequence->empty() ? Ref<phonics::GPCData>() : gpcSequence->front());
    // A separate list, so removing items from the save does not disturb the loop below. It also
    // still tells, at the end, whether the child owned anything before the clearing.
    std::vector<Ref<data::BaseData>> items = s->getInventoryContents();
    int stars = s->stars;
    // Monster parts stay with the child; every other item of an earlier game goes.
    for (const Ref<data::BaseData>& item : items)
        if (!dynamic_cast<monster::MonsterPartData*>(item.get())) s->removeFromInventory(item, 1000);
    if (_initialItems)
        for (const std::string& itemId : *_initialItems) s->addToInventory(Content::get(itemId));
    // Puts back the count read before the inventory was changed, whatever the removals and
    // additions did to it.
    s->set_stars(stars);
    if (!standalone) {
        transitionToIntro();
    } else {
        // The callback holds a Ref, so the chapter stays alive until monster creation has
        // finished.
        Ref<Chapter> self(this);
        game->transitionToMonsterCreation(s, [self] { self->transitionToIntro(); }, !items.empty());
    }
}

void Chapter::update(double dt) {
    if (save) {
        if (!playerIdle) save->playTime += dt;
        // The comparison is strict: a save made at 1000 s is due again just after 1120 s. Idle
        // time counts here, though it does not count as play time.
        if (qorkit::QORGame::get_time() - save->lastSavedAt > kAutosaveInterval) game->session->save(save, true);
    }
    if (_currentWorldComplete) {
        // Cleared before the transition, so a completion reported during the transition is kept
        // for the next update.
        _currentWorldComplete = false;
        transitionToNextWorld();
    }
}

// Only sets a flag; the move happens in the next update(), outside the caller's own work. Several
// reports before then cause one move.
void Chapter::completedWorld() { _currentWorldComplete = true; }

void Chapter::completedChapter() {
    if (save) ++save->completionCount;
    if (game) game->completedChapter(this);
}

qorkit::QORWorld* Chapter::get_world() const { return game ? game->world.get() : nullptr; }

void Chapter::debugStart() {}
void Chapter::transitionToNextWorld() {}
void Chapter::resumeExistingGame(const Ref<Save>&) {}
void Chapter::transitionToIntro() {}
void Chapter::onDebugKeyDown(int) {}
void Chapter::handleEvent(const std::string&, const std::optional<std::string>&, const qorkit::Dynamic&) {}

}  // namespace kqcore
