// Game core: the stack of suspended worlds and the disposal of worlds that stop being current.
#include "kqcore/Game.h"

#include "kqcore/Chapter.h"
#include "kqcore/session/Remote.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/ui/Congratulations.h"
#include "kqcore/ui/CustomisationNewMonster.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/ui/Inventory.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/ui/Shop.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/UIConsts.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore {

using qorkit::QORWorld;
using qorkit::Ref;
using world::GameWorldBase;

// Keeps the current world alive on the stack, so returnToPreviousWorld can bring it back. With no
// current world nothing is pushed, and the new world simply becomes current.
void Game::segueToWorld(const Ref<QORWorld>& next) {
    if (Ref<QORWorld> current = world) {
        // suspended() runs while the world is still the current one. The cast gives null for a
        // world that is not a GameWorldBase; such a world is stacked without the call.
        if (auto* gameWorld = dynamic_cast<GameWorldBase*>(current.get())) gameWorld->suspended();
        _worldStack.push_back(current);
    }
    set_world(next);
}

// Undoes one segueToWorld: the current world is disposed and the top of the stack takes its place.
// An empty stack makes this a no-op, so the current world is then neither disposed nor replaced.
void Game::returnToPreviousWorld() {
    if (_worldStack.empty()) return;
    // The world below still uses the cached assets.
    disposeCurrentWorld(false);
    // The Ref is copied before pop_back, which destroys the stack's own element; the copy keeps
    // the world alive until it is current again.
    Ref<QORWorld> previous = _worldStack.back();
    _worldStack.pop_back();
    set_world(previous);
    // Matches the suspended() call in segueToWorld, and comes after set_world so that the world is
    // current again when it runs.
    if (auto* gameWorld = dynamic_cast<GameWorldBase*>(previous.get())) gameWorld->resumed();
}

// The save happens even when the stack is empty and the world therefore stays.
void Game::saveAndReturnToPreviousWorld(const Ref<session::Save>& save) {
    session->save(save);
    returnToPreviousWorld();
}

namespace {
// When the content has no value for this type, the screens get an empty list rather than an empty
// optional.
std::vector<Ref<monster::MonsterPartData>> everyMonsterPart() {
    return Content::getAll<monster::MonsterPartData>().value_or(std::vector<Ref<monster::MonsterPartData>>());
}
}  // namespace

// The host is set directly and not through segueToWorld, so the world it replaces is not pushed on
// the stack.
void Game::transitionToMonsterCreation(const Ref<session::Save>& save, std::function<void()> onComplete, bool editing) {
    auto host = qorkit::make<GameWorldBase>(Ref<session::Save>());
    set_world(host);
    auto creator = qorkit::make<ui::CustomisationNewMonster>(save->monster, everyMonsterPart(), editing, 800, 600);
    creator->setPosition(400, 300);
    // The callback is captured by value because it runs after this call has returned. It may be
    // empty, and it is not told which monster was created.
    creator->onMonsterCreated = [onComplete](const Ref<monster::MonsterData>&) {
        if (onComplete) onComplete();
    };
    world->add(creator.get());
}

void Game::segueToShop(const Ref<session::Save>& save) {
    auto host = qorkit::make<GameWorldBase>(Ref<session::Save>());
    // Must come before the shop is built, because the shop takes its size from the host camera's
    // viewport.
    host->setViewportToFitScreen();
    auto shop = qorkit::make<ui::Shop>(save, everyMonsterPart(), host->camera->viewportWidth, host->camera->viewportHeight);
    // The lambda's Ref keeps the save alive until the shop exits. `this` is a plain pointer, so
    // the game has to outlive the shop.
    shop->onExit = [this, save] {
        session->save(save);
        returnToPreviousWorld();
    };
    host->add(shop.get());
    // Comes last, so the host already holds its shop when it becomes current.
    segueToWorld(host);
}

void Game::segueToPlayerInventory(const Ref<session::Save>& save) {
    if (analytics) analytics->log("inventory_open", _chapter ? _chapter->areaId : std::nullopt, qorkit::Dynamic(), true, true);
    auto host = qorkit::make<GameWorldBase>(Ref<session::Save>());
    host->setViewportToFitScreen();
    // Without a chapter the inventory gets an empty Dynamic for the goals and an empty sequence; a
    // chapter that has no gpcSequence also gives the empty sequence.
    const qorkit::Dynamic goals = _chapter ? _chapter->educationalGoals : qorkit::Dynamic();
    const Chapter::GPCList sequence = _chapter && _chapter->gpcSequence ? *_chapter->gpcSequence : Chapter::GPCList();
    auto inventory = qorkit::make<ui::Inventory>(save, goals, sequence, everyMonsterPart(), host->camera->viewportWidth,
                                                 host->camera->viewportHeight);
    inventory->onExit = [this, save] {
        session->save(save);
        returnToPreviousWorld();
    };
    inventory->onGPCMenuOpened = [this] { inventoryGPCMenuOpened(); };
    inventory->onInventoryItemEquipped = [this](const Ref<monster::MonsterPartData>& part) { inventoryItemEquipped(part); };
    inventory->addHomeButton();
    inventory->onHome = [this] { transitionToFrontEnd(); };
    host->add(inventory.get());
    // The world holds the inventory, so the hook must not.
    qorkit::Weak<ui::Inventory> screen(inventory);
    // Once the inventory is gone the hook answers true without touching it.
    host->onSystemBackButtonActivated = [screen] {
        ui::Inventory* inv = screen.get();
        return inv ? inv->systemBackButtonActivated() : true;
    };
    segueToWorld(host);
}

void Game::inventoryGPCMenuOpened() {
    if (analytics) analytics->log("gpc_menu_open", std::nullopt, qorkit::Dynamic(), true, true);
}

void Game::inventoryItemEquipped(const Ref<monster::MonsterPartData>& item) {
    if (analytics && item) analytics->log("monster_dressup", item->id, qorkit::Dynamic(), true, true);
}

Ref<qorkit::QORObject> Game::presentCongratulations(const Ref<monster::MonsterData>& monster,
                                                    std::function<void()> onComplete) {
    auto overlay = qorkit::make<ui::Congratulations>(monster);
    overlay->set_scrollRatio(0);
    overlay->set_zIndex(ui::UIConsts::COVER_UI_ZINDEX);  // over the whole HUD, its notification too
    // The timer sits on the overlay itself, and the overlay is added only if there is a current
    // world. The caller gets the Ref in both cases.
    overlay->addTimeout(4, std::move(onComplete));
    if (world) world->add(overlay.get());
    return overlay;
}

// A queued world stays alive through the Ref in _worldsToDispose.
void Game::_disposeWorld(const Ref<QORWorld>& w) {
    // Never inside the engine update that may still be walking the world's objects.
    if (_midUpdate) _worldsToDispose.push_back(w);
    else w->dispose();
}

void Game::disposeCurrentWorld(bool clearAssetCache) {
    // This Ref holds the world after set_world(nullptr), so it can be disposed once it is no
    // longer current.
    Ref<QORWorld> w = world;
    set_world(nullptr);
    if (w) _disposeWorld(w);
    if (clearAssetCache) qorkit::assets::QORAssets::clear(std::nullopt, true);
    memCollect();
}

QORWorld* Game::transitionToWorldClass(const std::string& worldClass, const std::vector<qorkit::Dynamic>& args,
                                       bool segue) {
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    // Checked before the current world goes: a misnamed world must not leave the game without one.
    if (!classes.isInstanceOf(worldClass, "qorkit.QORWorld"))
        throw qorkit::Error("No world class \"" + worldClass + "\" is registered");
    // Disposal comes before creation, so clearing the asset cache cannot drop what the new world
    // loads in its constructor. A segue skips this because the stacked world will be used again.
    if (!segue) disposeCurrentWorld(true);
    Ref<QORWorld> next = qorkit::cast<QORWorld>(classes.create(worldClass, "qorkit.QORWorld", args));
    if (segue) segueToWorld(next);
    else set_world(next);
    // Only a MapWorld takes the area id, and only while a chapter is set.
    if (auto* map = dynamic_cast<world::map::MapWorld*>(next.get()); map && _chapter) map->areaId = _chapter->areaId;
    memCollect();
    return world.get();
}

}  // namespace kqcore
