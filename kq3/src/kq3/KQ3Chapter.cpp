/*
 * Turns the planet records into an order of GPCs and leads the player along it from world to
 * world. load() fills _planets, from which gpcSequence and the lookup by map id are derived. When
 * a world ends, transitionToNextWorld() picks the next one from the class of the current world,
 * the save's GPC, goal and completion count, and _selectedPlanet, which a landing in a galaxy
 * sets. Worlds are made by class name, and several steps have a fallback for a build that lacks
 * the class. Progress is written to the save before the world that depends on it is entered.
 */
#include "kq3/KQ3Chapter.h"

#include "kq3/world/GameWorld.h"
#include "kq3/world/galaxy/GalaxyWorld.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/world/IntroWorldBase.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/StringUtils.h"

#include <algorithm>

namespace kq3 {

using kqcore::session::Save;
using qorkit::Dynamic;
using qorkit::Ref;
using world::galaxy::GalaxyWorld;
using world::galaxy::PlanetData;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ3Chapter>(KQ3Chapter::kClassName, "kqcore.Chapter").factory());

namespace {

const qorkit::ClassRegistry& classes() { return qorkit::ClassRegistry::instance(); }

// Callers ask this before entering a world that a build may lack, and take another way on false,
// such as going straight to galaxyMapDone().
bool worldClassBuilt(const char* name) { return classes().isInstanceOf(name, "qorkit.QORWorld"); }

// Whether the world is of that class or one derived from it, also for classes this build lacks.
bool worldIs(const qorkit::QORWorld* world, const char* className) {
    // The question goes by registered names, so the hyperspeed, map and end worlds need no header
    // here. A null world is of no class.
    return world && classes().isInstanceOf(classes().nameOf(*world), className);
}

// The edition's minigames, by the world classes whose record they offer.
const char* const kMinigameClasses[] = {"kqcore.games.run.RunForestWorld", "kqcore.games.superjump.SuperJumpWorld"};

struct Onboarding {
    const char* name;
    const char* id;  // null: any id
    const char* event;
};
// The first row that fits is the one logged, so a row with a null id has to stand after any row of
// the same name with a particular id. The area ids have the form the transitions give areaId, a
// prefix followed by the GPC's token.
const Onboarding kOnboarding[] = {
    {"activity_completed", "henchmen", "kq3_onboarding_microgame_complete_3"},
    {"activity_completed", "hungry_beast", "kq3_onboarding_hungry_beast_1_complete"},
    {"activity_completed", "jumble", "kq3_onboarding_microgame_complete_1"},
    {"activity_completed", "spellbook", "kq3_onboarding_spellbook_complete"},
    {"activity_completed", "stepping_stones", "kq3_onboarding_microgame_complete_2"},
    {"activity_started", "henchmen", "kq3_onboarding_microgame_start_3"},
    {"activity_started", "hungry_beast", "kq3_onboarding_hungry_beast_1_start"},
    {"activity_started", "jumble", "kq3_onboarding_microgame_start_1"},
    {"activity_started", "knowledge_tree", "kq3_onboarding_knowledge_tree_1"},
    {"activity_started", "spellbook", "kq3_onboarding_spellbook_start"},
    {"activity_started", "stepping_stones", "kq3_onboarding_microgame_start_2"},
    {"activity_started", "tricky", "kq3_onboarding_found_tricky_1"},
    {"area_completed", nullptr, "kq3_onboarding_space_complete_1"},
    {"area_started", "kq3_galaxy_ay", "kq3_onboarding_space_planet_1"},
    {"area_started", "kq3_planet_ay", "kq3_onboarding_land"},
    {"minigame_completed", nullptr, "kq3_onboarding_minigame_complete_1"},
    {"minigame_started", nullptr, "kq3_onboarding_minigame_start_1"},
};

// Worlds made by class name take their arguments as Dynamic values, so the typed vector is
// rewrapped planet by planet.
Dynamic planetList(const std::vector<KQ3Chapter::PlanetRef>& planets) {
    Dynamic list = Dynamic::array({});
    for (const KQ3Chapter::PlanetRef& p : planets) list.push(Dynamic(p));
    return list;
}

}  // namespace

// Both planet containers hold empty values from the start and hold none after unload(), which is
// why methods test them before use.
KQ3Chapter::KQ3Chapter() {
    _planetsByMapId.emplace();
    _planets.emplace();
    id = CHAPTER_ID;
    name = "Summit Quest";
    _initialItems = std::vector<std::string>{"pirate_hat", "crown"};
    adventureDifficulty = 2;
}

KQ3Chapter::~KQ3Chapter() = default;

// The order matters: the record type is registered before any file is read, maps are read before
// planets, and the GPC order is derived once _planets is filled.
void KQ3Chapter::load() {
    Chapter::load();
    kqcore::data::DataLibrary::registerType<PlanetData>("galaxy", true);
    std::vector<Ref<kqcore::minigame::GameData>> games;
    for (const char* worldClass : kMinigameClasses) {
        const qorkit::ClassRegistry::ClassInfo* info = classes().find(worldClass);
        // A minigame whose class is not in the build, or has no DATA record, is left out of the
        // offer without an error.
        if (!info || !info->staticMethods.count("DATA")) continue;
        if (auto record = classes().callStatic(worldClass, "DATA").asRef<kqcore::minigame::GameData>()) games.push_back(record);
    }
    game->registerAdventures(games);
    // One file at a time, the planet records last (they link to the maps): a damaged file is
    // reported and left out instead of taking the whole edition down.
    std::vector<std::string> files = qorkit::assets::QORAssets::glob("kq3/data/**/*.json");
    // Files outside the galaxy folder move to the front, and both groups keep their own order. For
    // example, galaxy/a, maps/b, maps/c becomes maps/b, maps/c, galaxy/a. The rfind from position
    // 0 is a test for the prefix.
    std::stable_partition(files.begin(), files.end(),
                          [](const std::string& f) { return f.rfind("kq3/data/galaxy/", 0) != 0; });
    // Starts afresh so that a second load doesn't report the failures of the first.
    _leftOutFiles.clear();
    for (const std::string& file : files) {
        try {
            loadData({file});
        } catch (const std::exception& e) {
            kqcore::Log::error(std::string("[KQ3] Data file left out: ") + e.what());
            _leftOutFiles.push_back(e.what());
        }
    }
    loadAssets(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
    // With no planet records at all this is an empty list, not an unset one, so the loops below
    // need no check.
    _planets = kqcore::Content::getAll<PlanetData>().value_or(std::vector<PlanetRef>());
    // Planets without a map or without a map id can't be found through this lookup. If two planets
    // share a map id, the later one takes the entry.
    _planetsByMapId.emplace();
    for (const PlanetRef& planet : *_planets)
        if (planet->map && planet->map->id) (*_planetsByMapId)[*planet->map->id] = planet;
    extractEducationalGoalInfo();
}

void KQ3Chapter::unload() {
    Chapter::unload();
    _planets.reset();
    _planetsByMapId.reset();
}

void KQ3Chapter::debugStart() { loadGameForSave(save); }

// The order of the planets is the order of learning: planets with GPCs A, none and B give the
// sequence A, B. Without planets the sequence is left empty, not unset.
void KQ3Chapter::extractEducationalGoalInfo() {
    if (!gpcSequence) gpcSequence.emplace();
    gpcSequence->clear();
    if (!_planets) return;
    for (const PlanetRef& planet : *_planets)
        if (planet->gpc) gpcSequence->push_back(planet->gpc);
}

// For a sequence A, B, C, the GPC after A is B, and after C it is null, which
// transitionToNextWorld() reads as the end of the journey. A GPC that isn't in the sequence, null
// included, leads to A. An empty sequence gives null.
KQ3Chapter::GPC KQ3Chapter::getNextGPC(const GPC& gpc) const {
    if (!gpcSequence || gpcSequence->empty()) return {};
    auto at = std::find(gpcSequence->begin(), gpcSequence->end(), gpc);
    if (at == gpcSequence->end()) return gpcSequence->front();
    return at + 1 == gpcSequence->end() ? GPC() : *(at + 1);
}

// Goes by the order of all GPCs in Phonics, not by this edition's sequence, so it needs no loaded
// chapter. The stage one GPC itself already counts as advanced. A current GPC missing from that
// order does not, whereas a missing stage one GPC makes every player with a GPC advanced.
bool KQ3Chapter::isAdvancedPlayer(const Save* save) {
    if (!save || !save->currentGPC) return false;
    const auto& order = kqcore::Phonics::gpcs();
    auto stageOne = std::find(order.begin(), order.end(), kqcore::Phonics::getGPC(std::string(STAGE_ONE_GPC)));
    if (stageOne == order.end()) return true;
    auto current = std::find(order.begin(), order.end(), save->currentGPC);
    return current != order.end() && current >= stageOne;
}

void KQ3Chapter::setToGPCAndSave(const Ref<Save>& s, const GPC& gpc) {
    // Callers pass the result of getNextGPC() straight in; after the last GPC it is null, and the
    // save then stays as it is.
    if (!gpc || !s) return;
    // Tricky words collected on a planet are used up when the next planet starts.
    for (const Ref<kqcore::data::BaseData>& item : s->getInventoryContents())
        if (dynamic_cast<kqcore::phonics::WordData*>(item.get())) s->removeFromInventory(item, 1);
    s->set_currentGPC(gpc);
    // Clearing the goal ends the travel between planets. It happens before the save is stored, so
    // the new GPC isn't stored together with the old goal.
    s->currentGoal.reset();
    if (game) game->session->save(s);
}

std::vector<KQ3Chapter::PlanetRef> KQ3Chapter::planetGroupFor(const GPC& gpc) const {
    return _planets ? GalaxyWorld::getPlanetGroupForGPC(*_planets, gpc) : std::vector<PlanetRef>();
}

void KQ3Chapter::resumeExistingGame(const Ref<Save>& s) {
    Chapter::resumeExistingGame(s);
    // A completed game has no journey left to resume and goes to the sandbox, whatever GPC the
    // save holds.
    if (s->completionCount != 0) {
        transitionToGalaxySandbox(nullptr);
        return;
    }
    // A save whose GPC has no planet in the loaded data begins again at the first one. With an
    // empty sequence the GPC becomes null, and the transition below then returns no galaxy.
    if (!gpcSequence || std::find(gpcSequence->begin(), gpcSequence->end(), s->currentGPC) == gpcSequence->end())
        s->set_currentGPC(gpcSequence && !gpcSequence->empty() ? gpcSequence->front() : GPC());
    GalaxyWorld* galaxy = transitionToGalaxyForGPC(s->currentGPC);
    if (!galaxy) return;
    // The game was left after a planet was finished but before the next was reached, so the path
    // to it is played again.
    if (s->currentGoal == GOAL_TRAVEL_TO_NEXT) openPathToNextPlanet(*galaxy, s->currentGPC);
    else galaxy->playRemindCurrentPlanet();
}

// The intro is given the planet group of the last GPC in the sequence, not that of the save's
// current one.
void KQ3Chapter::transitionToIntro() {
    GPC last = gpcSequence && !gpcSequence->empty() ? gpcSequence->back() : GPC();
    game->transitionToWorldClass(INTRO_WORLD, qorkit::dynamicArgs(save, planetList(planetGroupFor(last))));
}

void KQ3Chapter::openPathToNextPlanet(GalaxyWorld& galaxy, const GPC& gpc) {
    GPC next = getNextGPC(gpc);
    if (next && galaxy.hasGPC(next)) {
        // True just after the first planet of the sequence, so the introduction belongs to the
        // first journey between planets.
        const bool introduceShopkeeper = gpcSequence && !gpcSequence->empty() && gpc == gpcSequence->front();
        // The callback runs later, from the galaxy, so it holds a counted reference that keeps the
        // chapter alive until then.
        Ref<KQ3Chapter> self(this);
        galaxy.playCompletePlanetAndUnlockPlanetForGPC(next, introduceShopkeeper,
                                                       [self](const PlanetRef& planet) { self->arrivedAtPlanet(planet); });
        return;
    }
    Ref<KQ3Chapter> self(this);
    // Reached when there is no next GPC or its planet isn't in this galaxy. The save keeps the
    // finished GPC and the travel goal, from which transitionToNextWorld() chooses the end
    // sequence or hyperspeed.
    galaxy.playCompletePlanetAndLeaveGalaxy([self] { self->completedWorld(); });
}

// The save moves on here, at arrival. If the game stops during the flight, it still holds the old
// GPC and the travel goal, and resuming repeats the flight.
void KQ3Chapter::arrivedAtPlanet(const PlanetRef& planet) {
    if (planet) setToGPCAndSave(save, planet->gpc);
}

void KQ3Chapter::landedOnPlanet(const PlanetRef& planet) {
    // Has to be set before completedWorld(), because transitionToNextWorld() reads it to tell a
    // chosen planet from the normal course of the journey.
    _selectedPlanet = planet;
    completedWorld();
}

GalaxyWorld* KQ3Chapter::transitionToGalaxyForGPC(const GPC& gpc) {
    // Without a GPC there is no galaxy (the data holds no planet with one): the current world stays.
    if (!gpc) {
        kqcore::Log::error("[KQ3] No planet with a GPC: no galaxy to enter");
        return nullptr;
    }
    areaId = "kq3_galaxy_" + gpc->token;
    // The cast gives null when the world made is no GalaxyWorld, so callers test the result before
    // they play anything on it.
    auto* galaxy = dynamic_cast<GalaxyWorld*>(
        game->transitionToWorldClass(GALAXY_WORLD, qorkit::dynamicArgs(save, planetList(planetGroupFor(gpc)), gpc)));
    Ref<KQ3Chapter> self(this);
    if (galaxy) galaxy->onLandOnPlanet = [self](const PlanetRef& planet) { self->landedOnPlanet(planet); };
    return galaxy;
}

GalaxyWorld* KQ3Chapter::transitionToGalaxySandbox(const GPC& gpc) {
    // A build without the sandbox galaxy keeps a completed game in its galaxies.
    if (!worldClassBuilt(SANDBOX_WORLD)) {
        // The galaxy is chosen by the GPC passed in, then by the save's, then by the first of the
        // sequence. If all are missing, transitionToGalaxyForGPC() logs it and returns null.
        GPC at = gpc ? gpc : (save && save->currentGPC ? save->currentGPC : GPC());
        if (!at && gpcSequence && !gpcSequence->empty()) at = gpcSequence->front();
        GalaxyWorld* galaxy = transitionToGalaxyForGPC(at);
        if (galaxy) galaxy->playRemindCurrentPlanet();
        return galaxy;
    }
    areaId = "kq3_sandbox";
    // No planet of the journey is current here, which stops the onboarding events.
    // transitionToNextWorld() sets the index again from the save's GPC if it made this call.
    _planetIdx = -1;
    // The sandbox gets all planets rather than one group, and its GPC may be null when there is no
    // planet to return to.
    auto* galaxy = dynamic_cast<GalaxyWorld*>(game->transitionToWorldClass(
        SANDBOX_WORLD, qorkit::dynamicArgs(save, planetList(_planets ? *_planets : std::vector<PlanetRef>()), gpc)));
    Ref<KQ3Chapter> self(this);
    if (galaxy) galaxy->onLandOnPlanet = [self](const PlanetRef& planet) { self->landedOnPlanet(planet); };
    return galaxy;
}

void KQ3Chapter::transitionToPlanet(const PlanetRef& planet) { transitionToPlanetWithStartPosition(planet, std::nullopt); }

void KQ3Chapter::transitionToPlanetWithStartPosition(const PlanetRef& planet,
                                                     const std::optional<qorkit::geom::QORVector2D>& start) {
    // Lets callers pass on a failed lookup, such as a debug key whose map isn't loaded, without
    // leaving the current world.
    if (!planet) return;
    const std::string named = "Planet " + (planet->gpc ? planet->gpc->token : std::string("without a GPC"));
    // A map lost with a damaged data file is bundle damage, for the error screen to name the file.
    if (!planet->map && !_leftOutFiles.empty() && worldClassBuilt(PLANET_WORLD))
        throw qorkit::Error(named + " has no map to land on; data files left out:\n" +
                            qorkit::StringUtils::join(_leftOutFiles, "\n"));
    if (!planet->map || !worldClassBuilt(PLANET_WORLD)) {
        // Only data that failed its check, or a build without planet worlds, gets here: the galaxy is
        // shown again instead of an empty world.
        kqcore::Log::error("[KQ3] " + named + (planet->map ? " has no planet world in this build" : " has no map to land on"));
        returnFromLeftPlanet();
        return;
    }
    if (planet->gpc) areaId = "kq3_planet_" + planet->gpc->token;
    // No start point gives a null argument.
    Ref<qorkit::geom::QORVector2D> startPoint;
    if (start) startPoint = qorkit::make<qorkit::geom::QORVector2D>(start->x, start->y);
    game->transitionToWorldClass(PLANET_WORLD, qorkit::dynamicArgs(planet->map, planet->theme, save, startPoint));
}

// Enters the planet with a far-off start point, then moves the monster to the object found,
// shifted by dx and dy. With fewer than index + 1 matching objects the monster isn't moved again.
void KQ3Chapter::transitionToPlanetAndObjectOfType(const PlanetRef& planet, const std::string& objectClass, double dx,
                                                   double dy, int index) {
    transitionToPlanetWithStartPosition(planet, qorkit::geom::QORVector2D(-100000, -100000));
    auto* map = dynamic_cast<kqcore::world::map::MapWorld*>(get_world());
    // The transition may have fallen back to a galaxy, which has no map objects to search.
    if (!map || !map->get_monster()) return;
    int count = 0;
    for (int i = 0; i < map->objects->get_length(); ++i) {
        qorkit::QORObject* object = map->objects->get(i);
        if (!object || !classes().isInstanceOf(classes().nameOf(*object), objectClass)) continue;
        // Counts matching objects only: with index 2 the first two are passed over and the third
        // is taken.
        if (count++ != index) continue;
        map->get_monster()->setPosition(object->get_position().x + dx, object->get_position().y + dy);
        return;
    }
}

void KQ3Chapter::transitionToHyperspeed() {
    if (save->currentGPC) areaId = "kq3_hyperspace_" + save->currentGPC->token;
    // The save still holds the GPC just finished, as it advances later in galaxyMapDone(). Leaving
    // the galaxy after the stage one GPC therefore gets its own ending instead of the usual
    // journey.
    const char* worldClass =
        save->currentGPC == kqcore::Phonics::getGPC(std::string(STAGE_ONE_GPC)) ? STAGE_ONE_END_WORLD : HYPERSPEED_WORLD;
    if (worldClassBuilt(worldClass)) {
        game->transitionToWorldClass(worldClass, qorkit::dynamicArgs(save));
        return;
    }
    // A build without the journey between galaxies goes on as the galaxy map would.
    if (worldClassBuilt(GALAXY_MAP)) game->transitionToWorldClass(GALAXY_MAP, qorkit::dynamicArgs(save));
    else galaxyMapDone();
}

// Without the end world in the build, its bookkeeping runs at once, so the game is still counted
// as complete.
void KQ3Chapter::transitionToEndSequence() {
    if (worldClassBuilt(STAGE_TWO_END_WORLD))
        game->transitionToWorldClass(STAGE_TWO_END_WORLD,
                                     qorkit::dynamicArgs(save, planetList(_planets ? *_planets : std::vector<PlanetRef>())));
    else stageTwoEndDone();
}

void KQ3Chapter::galaxyMapDone() {
    // The save must advance first, since the galaxy is then chosen by its current GPC. After the
    // last GPC nothing changes and the same galaxy comes up.
    setToGPCAndSave(save, getNextGPC(save->currentGPC));
    if (GalaxyWorld* galaxy = transitionToGalaxyForGPC(save->currentGPC)) galaxy->playGalaxyIntro(false);
}

void KQ3Chapter::stageTwoEndDone() {
    game->session->trackEvent(*id, "game_complete", std::to_string(save->playTime));
    // A count other than 0 is what sends later resumes and world changes to the sandbox, so it is
    // stored before the sandbox is entered.
    save->set_completionCount(save->completionCount + 1);
    save->currentGoal.reset();
    game->session->save(save);
    transitionToGalaxySandbox(nullptr);
}

void KQ3Chapter::returnFromLeftPlanet() {
    if (GalaxyWorld* galaxy = transitionToGalaxyForGPC(save->currentGPC)) galaxy->playRemindCurrentPlanet();
}

// The order of the tests decides: a world lying over another comes first, then the special worlds
// by class, then the galaxy, and any remaining world last. The area events are collected on the
// way and sent at the end, after the change of world.
void KQ3Chapter::transitionToNextWorld() {
    std::optional<std::string> oldArea, newArea;
    qorkit::QORWorld* current = get_world();
    // Closing a world that was opened over another goes back to the one beneath, with no change to
    // the save or the areas.
    if (game->get_hasBackgroundWorlds()) {
        game->returnToPreviousWorld();
    } else if (dynamic_cast<kqcore::world::IntroWorldBase*>(current)) {
        if (GalaxyWorld* galaxy = transitionToGalaxyForGPC(save->currentGPC)) galaxy->playGalaxyIntro(true);
        game->session->save(save);
        newArea = areaId;
    } else if (worldIs(current, STAGE_TWO_END_WORLD)) {
        stageTwoEndDone();
    } else if (worldIs(current, HYPERSPEED_BASE)) {
        if (worldClassBuilt(GALAXY_MAP)) game->transitionToWorldClass(GALAXY_MAP, qorkit::dynamicArgs(save));
        else galaxyMapDone();
    } else if (worldIs(current, GALAXY_MAP)) {
        galaxyMapDone();
        newArea = areaId;
    } else if (auto* galaxy = dynamic_cast<GalaxyWorld*>(current)) {
        // A planet picked by landing goes before the journey's own choice, also in a completed
        // game. It is cleared after use so that the next end of a galaxy isn't taken for a landing
        // on it.
        if (_selectedPlanet) {
            PlanetRef planet = _selectedPlanet;
            transitionToPlanet(planet);
            _selectedPlanet = nullptr;
            newArea = areaId;
        } else if (save->completionCount == 0) {
            // With the travel goal set, the target is the GPC after the save's; otherwise it is
            // the current one. A null target ends the game, a planet in this galaxy is entered,
            // and one elsewhere needs hyperspeed.
            GPC gpc = save->currentGoal == GOAL_TRAVEL_TO_NEXT ? getNextGPC(save->currentGPC) : save->currentGPC;
            if (!gpc) {
                oldArea = areaId;
                transitionToEndSequence();
            } else if (PlanetRef planet = galaxy->getPlanetDataForGPC(gpc)) {
                if (save->currentGPC != gpc) setToGPCAndSave(save, planet->gpc);
                transitionToPlanet(planet);
                newArea = areaId;
            } else {
                // Read before the transition, which gives areaId a new value.
                oldArea = areaId;
                transitionToHyperspeed();
            }
        }
    } else if (save->completionCount != 0) {
        // The planet is found by the map of the world being left, so the sandbox can be told where
        // the player comes from. Outside a map world the GPC stays null.
        GPC gpc;
        auto* map = dynamic_cast<kqcore::world::map::MapWorld*>(current);
        if (map && _planets)
            for (const PlanetRef& planet : *_planets)
                if (planet->map && planet->map == map->data) gpc = planet->gpc;
        game->session->save(save);
        transitionToGalaxySandbox(gpc);
    } else if (auto* planetWorld = dynamic_cast<world::GameWorld*>(current); !planetWorld || !planetWorld->planetCompleted) {
        // Left by its back button (only the spellbook end completes a planet): the journey stays where it was.
        returnFromLeftPlanet();
    } else {
        oldArea = areaId;
        // The goal is stored before the galaxy plays the flight, so a game stopped in between
        // resumes with that flight.
        save->currentGoal = GOAL_TRAVEL_TO_NEXT;
        game->session->save(save);
        if (GalaxyWorld* galaxy = transitionToGalaxyForGPC(save->currentGPC)) openPathToNextPlanet(*galaxy, save->currentGPC);
    }

    if (save->currentGPC && _planets) {
        auto at = std::find_if(_planets->begin(), _planets->end(),
                               [&](const PlanetRef& p) { return p->gpc == save->currentGPC; });
        // The index is the planet's place in _planets, or -1 if no planet has the GPC. It is
        // brought up to date before the area events go out, because onboarding events are logged
        // for index 0 alone.
        _planetIdx = at == _planets->end() ? -1 : static_cast<int>(at - _planets->begin());
    }
    if (oldArea) game->handleEvent("area_completed", oldArea, Dynamic(), 1);
    if (newArea) game->handleEvent("area_started", newArea, Dynamic(), 1);
}

void KQ3Chapter::onDebugKeyDown(int keyCode) {
    Chapter::onDebugKeyDown(keyCode);
    // Outside a debug build, or before there is a save, the base class's keys are the ones that
    // work.
    if (!kqcore::BuildInfo::debug || !save) return;
    auto planetOfMap = [this](const char* mapId) {
        // Without a lookup the iterator is just a default value; the next line tests
        // _planetsByMapId again before it compares or reads it.
        auto found = _planetsByMapId ? _planetsByMapId->find(mapId) : decltype(_planetsByMapId->end())();
        return _planetsByMapId && found != _planetsByMapId->end() ? found->second : PlanetRef();
    };
    switch (keyCode) {
        case 67:
            // Does what arriving at the next planet does to the save, but without the flight, and
            // applies just between two planets.
            if (save->currentGoal == GOAL_TRAVEL_TO_NEXT) setToGPCAndSave(save, getNextGPC(save->currentGPC));
            break;
        case 57:
            // Puts the save on the last GPC and then ends the current world, a short way to the
            // end of the journey.
            if (gpcSequence && !gpcSequence->empty()) save->set_currentGPC(gpcSequence->back());
            completedWorld();
            break;
        case 49: transitionToPlanet(planetOfMap(DEBUG_MAP_1)); break;
        case 48: transitionToPlanet(planetOfMap(DEBUG_MAP_0)); break;
        default: break;
    }
}

void KQ3Chapter::handleEvent(const std::string& eventName, const std::optional<std::string>& eventId, const Dynamic& data) {
    Chapter::handleEvent(eventName, eventId, data);
    tryHandleOnboardingEvent(eventName, eventId);
}

void KQ3Chapter::tryHandleOnboardingEvent(const std::string& eventName, const std::optional<std::string>& eventId) {
    // Onboarding is followed on the first planet of the list, index 0, and needs a game with
    // analytics.
    if (_planetIdx != 0 || !game || !game->analytics) return;
    for (const Onboarding& o : kOnboarding) {
        // An event without an id can match just the rows whose id is null. For example,
        // activity_completed with jumble logs the first microgame's completion, while
        // area_completed matches with any id.
        if (eventName != o.name || (o.id && eventId != o.id)) continue;
        game->analytics->log(o.event);
        return;
    }
}

}  // namespace kq3
