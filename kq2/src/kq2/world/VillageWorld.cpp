/*
 * Leads the player through a village's ordered list of goals, with _goal marking the current one.
 * setGoalAndPlayIntro prepares the world for a goal, plays the matching cutscene and reports the
 * goal through onSaveStateChange. Finished minigames come back through playCompleteAdventure and
 * finished missions through missionCompleted; both move on to the next goal, and past the last one
 * completed() is called. Gates, tubes and a beast are picked up in addWorldObject, and the
 * cutscenes rely on them.
 */
#include "kq2/world/VillageWorld.h"

#include "kq2/KQ2Chapter.h"
#include "kq2/world/ExitFraming.h"
#include "kq2/world/Gates.h"
#include "kq2/world/Goal.h"
#include "kq2/world/KQ2Scripts.h"
#include "kq2/world/WorldData.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/world/Tube.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/missions/HungryBeast.h"
#include "kqcore/world/missions/Trickys.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>

namespace kq2::world {

using kqcore::world::TubeEntrance;
using kqcore::world::WorldObject;
using kqcore::world::missions::HungryBeast;
using kqcore::world::missions::Trickys;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VillageWorld>(VillageWorld::kClassName,
                                                                  "kqcore.world.missions.MissionWorld")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // Missing arguments become null Refs; init accepts both a null save
                              // and a null world.
                              auto save = a.empty() ? Ref<kqcore::session::Save>() : a[0].asRef<kqcore::session::Save>();
                              auto world = a.size() > 1 ? a[1].asRef<WorldData>() : Ref<WorldData>();
                              return Ref<qorkit::RefCounted>(qorkit::make<VillageWorld>(save, world));
                          }));

VillageWorld::VillageWorld() = default;
VillageWorld::~VillageWorld() = default;

// A world without a map still gets its villager and mission objects, but init then logs an error
// and returns before any goal is laid out.
void VillageWorld::init(const Ref<kqcore::session::Save>& save, const Ref<WorldData>& world) {
    MissionWorld::init(save);
    setViewportToFitScreen(600);
    useQORCollision = true;
    add(qorkit::make<ExitFraming>(this).get());
    if (world && world->goals) _goals = *world->goals;
    if (world) _theme = world->theme;
    _trickyMission = qorkit::make<Trickys>();
    _beastMission = qorkit::make<HungryBeast>();
    _tube = qorkit::make<kqcore::world::Tube>();
    _villager = qorkit::make<WorldObject>(qorkit::assets::QORAssets::getGraphic(std::string(VILLAGER)));
    _villager->setScale(VILLAGER_SCALE);
    add(_villager.get());
    if (!world || !world->map) {
        kqcore::Log::error("[KQ2] A village without a map");
        return;
    }
    // The villager and beast mission must exist before the map's objects are added, because
    // addWorldObject positions both once it has two gates.
    setData(world->map, "kq2/assets/images/", std::nullopt);
    // The exit stays passive until layoutWorldForGoal reaches the "ending" goal and switches it on
    // again.
    if (_exit) _exit->set_autoActivate(false);
    auto at = std::find_if(_goals.begin(), _goals.end(),
                           [&](const GoalRef& g) { return save && g->id == save->currentGoal; });
    // Without a save, or with a saved goal that is not in this village, no goal is laid out and
    // the monster keeps its place.
    if (at == _goals.end()) return;
    layoutWorldForGoal(*at);
    // The monster is put beside the villager after the layout, because an "ending" goal has just
    // moved the villager to the exit gates. The "intro" and "gates" goals leave the monster where
    // it is.
    if ((*at)->type != "intro" && (*at)->type != "gates" && get_monster())
        get_monster()->setPosition(_villager->get_position().x - 200, _villager->get_position().y);
}

void VillageWorld::removed() {
    MissionWorld::removed();
    onSaveStateChange = nullptr;
}

void VillageWorld::resumed() {
    MissionWorld::resumed();
    if (_kqGame)
        if (auto* chapter = dynamic_cast<KQ2Chapter*>(_kqGame->get_chapter().get())) chapter->registerVillageCallbacks(this);
}

// The first two gates become entrance and exit, and further gates are ignored. A beast found here
// replaces the one made in init; if it arrives before the second gate it is moved to the exit, and
// if it arrives later it keeps its own position.
void VillageWorld::addWorldObject(WorldObject* object) {
    MissionWorld::addWorldObject(object);
    if (auto* gates = dynamic_cast<Gates*>(object)) {
        if (!_entranceGates) {
            _entranceGates = gates;
        } else if (!_exitGates) {
            _exitGates = gates;
            // The entrance is always the gate lower on the screen.
            if (_entranceGates->get_position().y < _exitGates->get_position().y) std::swap(_entranceGates, _exitGates);
            // Both gates must be known and sorted first. An entrance at (400, 900) puts the
            // villager at (500, 600), and an exit at (400, 200) puts the beast mission at (400,
            // 400).
            _villager->setPosition(_entranceGates->get_position().x + 100, _entranceGates->get_position().y - 300);
            _beastMission->setPosition(_exitGates->get_position().x, _exitGates->get_position().y + 200);
        }
    } else if (auto* tube = dynamic_cast<TubeEntrance*>(object)) {
        tube->onEnterGame = [this](const Ref<kqcore::minigame::GameInstanceProperties>& instance) {
            kqcore::Log::info("[KQ2] Into the tube of " +
                              (instance->game && instance->game->id ? *instance->game->id : std::string("no game")));
            transitionToGameWithProperties(instance);
        };
        // The order of arrival counts, since setGames hands out games by index.
        _tubeEntrances.push_back(tube);
    } else if (auto* beast = dynamic_cast<HungryBeast*>(object)) {
        _beastMission = beast;
    }
}

// With three tubes and two games, the third tube gets a null destination. No list at all clears
// every tube, and games beyond the number of tubes are not used.
void VillageWorld::setGames(const std::optional<Games>& games) {
    for (std::size_t i = 0; i < _tubeEntrances.size(); ++i)
        _tubeEntrances[i]->set_destination(games && i < games->size() ? (*games)[i]
                                                                      : Ref<kqcore::minigame::GameInstanceProperties>());
}

// Can run more than once for the same goal, for instance from init and again from
// setGoalAndPlayIntro. For that reason positions are set outright and the shopkeeper is created
// only if there is none yet.
void VillageWorld::layoutWorldForGoal(const GoalRef& goal) {
    setGames(goal->games);
    if (goal->type != "ending") return;
    if (_exit) _exit->set_autoActivate(true);
    if (_exitGates) _villager->setPosition(_exitGates->get_position().x + 150, _exitGates->get_position().y + 200);
    if (!_shopKeeper) {
        _shopKeeper = qorkit::make<WorldObject>(qorkit::assets::QORAssets::getGraphic(std::string(SHOPKEEPER)));
        add(_shopKeeper.get());
        _shopKeeper->set_activatable(true);
        // Starts from the villager's new place: with the exit at (600, 200) the villager stands at
        // (750, 400) and the shopkeeper ends up at (400, 450).
        _shopKeeper->setPosition(_villager->get_position().x, _villager->get_position().y);
        _shopKeeper->move(-350, 50);
    }
}

// The presence of games is tested before the type, so a goal with games gets the minigame
// introduction whatever its type says. A goal that cannot be introduced hands over to the next one
// and returns early, so that it is not reported. The monster must exist, as the cutscenes
// dereference it.
void VillageWorld::setGoalAndPlayIntro(const GoalRef& goal) {
    if (!goal) return;
    layoutWorldForGoal(goal);
    kqcore::monster::Monster* monster = get_monster();
    if (goal->games) {
        playCutscene(KQ2Scripts::introduceGames(*monster, *_villager, _tubeEntrances, goal->gpc,
                                                goal->words.value_or(Words{}), false, _firstGameAfterIntro));
        // The first goal with games uses up the flag even if it has no gpc. After a blending game,
        // the next goal with a gpc therefore gets playAfterBlending instead of the first-time
        // introduction.
        _firstGameAfterIntro = false;
    } else if (goal->type == "intro") {
        _goal = goal;
        playVillageIntro();
    } else if (goal->type == "beast") {
        playBeastIntro();
    } else if (!goal->tricky) {
        if (goal->type == "ending") {
            if (_theme == "lava") playGameEnd();
            else playVillageEnd();
        } else {
            // playNextGoalIntro searches from _goal, so the skipped goal has to be stored first;
            // otherwise the search would start from the older goal and find this one again. The
            // return below keeps _reportGoal from setting _goal back after the next goal has been
            // reported.
            _goal = goal;
            kqcore::Log::info("skipping " + goal->id.value_or(""));
            playNextGoalIntro();
            return;
        }
    } else {
        // Counts the tricky goals ahead of this one: in the order tricky, games, tricky, the last
        // has index 1. The special first introduction needs index 0 and the "hills" theme.
        int index = 0;
        for (const GoalRef& g : _goals) {
            if (g == goal) break;
            if (g->tricky) ++index;
        }
        _goal = goal;
        if (!playTrickyIntro(goal->tricky, index, index == 0 && _theme == "hills")) {
            kqcore::Log::warn("skipping " + goal->id.value_or("") + ": no tricky word " +
                              goal->tricky->get_text().value_or(""));
            playNextGoalIntro();
            return;
        }
    }
    _reportGoal(goal);
}

void VillageWorld::_reportGoal(const GoalRef& goal) {
    _goal = goal;
    if (onSaveStateChange) onSaveStateChange(goal->id, goal->gpc);
}

// A _goal that is not in the list, such as a null one, starts the village from its first goal.
// With five goals, coming from index 4 gives next = 5 and ends the village.
void VillageWorld::playNextGoalIntro() {
    auto at = std::find(_goals.begin(), _goals.end(), _goal);
    std::size_t next = at == _goals.end() ? 0 : static_cast<std::size_t>(at - _goals.begin()) + 1;
    if (next >= _goals.size()) completed();
    else setGoalAndPlayIntro(_goals[next]);
}

// Differs from playNextGoalIntro when _goal is not in the list: here the village is completed
// instead of started from the beginning.
void VillageWorld::_startGoalAfterCurrent() {
    auto at = std::find(_goals.begin(), _goals.end(), _goal);
    if (at == _goals.end() || at + 1 == _goals.end()) completed();
    else setGoalAndPlayIntro(*(at + 1));
}

void VillageWorld::playVillageIntro() {
    // Makes the next goal with games use the first-time introduction.
    _firstGameAfterIntro = true;
    if (!_entranceGates) {
        playNextGoalIntro();
        return;
    }
    // The Ref held by the callback keeps this world alive until the cutscene is over.
    Ref<VillageWorld> self(this);
    playCutscene(KQ2Scripts::monsterVillageEnter(*get_monster(), *_villager, *_entranceGates, &_theme),
                 [self] { self->playNextGoalIntro(); });
}

// Plays just the cutscene: _goal, the tubes' destinations and the reported state stay as they
// were.
void VillageWorld::playGamesIntro(const Games&, const Ref<kqcore::phonics::GPCData>& gpc, const Words& words,
                                  bool firstGame) {
    playCutscene(KQ2Scripts::introduceGames(*get_monster(), *_villager, _tubeEntrances, gpc, words, false, firstGame));
}

void VillageWorld::playBeastIntro() {
    if (!_exitGates) return;
    Ref<VillageWorld> self(this);
    Ref<HungryBeast> mission = _beastMission;
    // A beast that came with the map is already in a world and must not be added a second time.
    // The mission is added before spawnBeast is called.
    if (!mission->world) add(mission.get());
    playCutscene(KQ2Scripts::hungryBeastEnter(*get_monster(), *mission->spawnBeast(), *_exitGates), [self, mission] {
        // Activated after the cutscene, so that the mission does not begin while the beast is
        // still on its way. The monster is looked up again because it may be gone by then.
        if (auto* m = self->get_monster()) mission->activate(m);
    });
}

// The record is looked up before anything changes, so a false result leaves the current mission
// untouched and lets the caller skip the goal. Each tricky goal gets a new mission object, since
// missionCompleted kills the finished one.
bool VillageWorld::playTrickyIntro(const Ref<kqcore::phonics::WordData>& word, int index, bool first) {
    auto record = kqcore::Content::get<kqcore::trickys::TrickyData>(std::string(kqcore::trickys::TrickyData::kIdPrefix) +
                                                                    (word ? word->get_text().value_or("") : std::string()));
    if (!record) return false;
    _trickyMission = qorkit::make<Trickys>();
    _trickyMission->givesTreasure = false;
    _trickyMission->setPosition(TRICKY_X, TRICKY_Y);
    _trickyMission->set_trickyData(record);
    _trickyMission->detectionRadius = TRICKY_RADIUS;
    add(_trickyMission.get());
    Ref<Trickys> mission = _trickyMission;
    playCutscene(KQ2Scripts::trickyAppear(*get_monster(), *_villager, *mission->spawnTricky(), index, first),
                 [mission] { mission->set_autoActivate(true); });
    return true;
}

void VillageWorld::playVillageEnd() {
    if (!_shopKeeper || !_exitGates) return;
    // layoutWorldForGoal leaves the shopkeeper visible, so it is hidden here until shopkeeperEnter
    // reveals it.
    _shopKeeper->set_alpha(0);
    playCutscene(KQ2Scripts::completedVillage(*get_monster(), *_villager, *_shopKeeper, *_exitGates));
}

void VillageWorld::playGameEnd() {
    Ref<VillageWorld> self(this);
    playCutscene(KQ2Scripts::completedGame(*get_monster(), *_villager, _exitGates.get(), _save),
                 [self] { self->completed(); });
}

void VillageWorld::playCompleteAdventure(const GoalRef& goal) {
    if (!goal) return;
    layoutWorldForGoal(goal);
    _goal = goal;
    if (goal->games) {
        // The layout has just filled the tubes with this goal's games. They are emptied again, so
        // the finished games have no destination while the closing cutscene plays.
        setGames(std::nullopt);
        Ref<VillageWorld> self(this);
        playCutscene(KQ2Scripts::completedGames(*get_monster(), _villager.get(), goal->gpc),
                     [self] { self->playNextGoalIntro(); });
        return;
    }
    _startGoalAfterCurrent();
}

void VillageWorld::missionCompleted(kqcore::world::missions::Mission* mission) {
    MissionWorld::missionCompleted(mission);
    // The base class handles the mission before it is killed, and the next goal starts after that.
    mission->kill();
    _startGoalAfterCurrent();
}

void VillageWorld::activatedObject(kqcore::monster::Monster* monster, WorldObject* object) {
    MissionWorld::activatedObject(monster, object);
    // The test for a null object matters before the shopkeeper exists, because two null pointers
    // would compare equal.
    if (object && object == _shopKeeper.get() && _kqGame) _kqGame->segueToShop(_save);
}

void VillageWorld::transitionToGameWithProperties(const Ref<kqcore::minigame::GameInstanceProperties>& instance) {
    if (_kqGame) _kqGame->transitionToAdventure(instance, _save, false, true);
}

}  // namespace kq2::world
