/*
 * Leads the player through the chapter: intro, map, then island by island with an adventure for
 * each letter sound, until the islands run out. `load` turns a fixed table into islands and
 * strings their letter sounds into one sequence, so it has to run before any transition. Progress
 * is held in the save's current letter sound and in `_islandIndex`, which the transitions keep up
 * to date. Whenever a world ends, `transitionToNextWorld` looks at what kind it was and picks what
 * follows. Where the map's class cannot be used, its sequences are skipped and the story goes on.
 */
#include "kq1/KQ1Chapter.h"

#include "kq1/world/IslandData.h"
#include "kq1/world/IslandMap.h"
#include "kq1/world/IslandWorld.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/games/build/BuildWorld.h"
#include "kqcore/games/climb/ClimbWorld.h"
#include "kqcore/games/dash/DashWorldFlower.h"
#include "kqcore/games/herd/DuckWorld.h"
#include "kqcore/games/herd/SheepWorld.h"
#include "kqcore/games/run/RunForestWorld.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"

#include <algorithm>
#include <functional>

namespace kq1 {

using qorkit::Ref;
using world::IslandData;
using world::IslandWorld;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ1Chapter>(KQ1Chapter::kClassName, "kqcore.Chapter").factory());

namespace {

// One row makes one island. The first three rows give letter sounds without words, and `tricky`
// stays empty where the island has no such word.
struct IslandRow {
    const char* id;
    std::vector<IslandData::GPCGroup> groups;
    std::optional<std::string> tricky;
};

// The islands in visiting order: each letter sound with its practice words, and the tricky word.
const std::vector<IslandRow>& islandTable() {
    // Built on the first call and shared afterwards. The order of rows and groups is the order of
    // play: it decides which letter sound follows a saved one and which four count as onboarding,
    // so moving an entry shifts the place of existing saves.
    static const std::vector<IslandRow> table{
        {"kq1_meadow", {{"s"}, {"a"}, {"t"}, {"p"}}, std::nullopt},
        {"kq1_jungle", {{"i"}, {"n"}, {"m"}, {"d"}}, "is"},
        {"kq1_snow", {{"g"}, {"o"}, {"c"}, {"k"}}, "to"},
        {"kq1_sea",
         {{"ck", "sock", "tick", "kick"}, {"e", "set", "deck", "ten"}, {"u", "duck", "muck", "cup"}, {"r", "rug", "run", "rock"}},
         "no"},
        {"kq1_cave",
         {{"h", "hug", "hat", "hop"}, {"b", "big", "bad", "bat"}, {"f", "fun", "fit", "fog"}, {"ff", "puff", "off", "cuff"}},
         "go"},
        {"kq1_desert", {{"l", "log", "leg", "lid"}, {"ll", "doll", "hill", "fill"}, {"ss", "kiss", "less", "mess"}}, "i"},
        {"kq1_spaceship",
         {{"j", "jet", "jam", "jog"}, {"qu", "quick", "quack", "quilt"}, {"v", "van", "vat", "vast"}, {"w", "win", "well", "wet"}},
         "of"},
        {"kq1_moon",
         {{"x", "wax", "fox", "mix"}, {"y", "yell", "yap", "yes"}, {"z", "zip", "zap", "quiz"}, {"zz", "buzz", "fizz", "fuzz"}},
         "we"},
    };
    return table;
}

// Asks the class registry by name, so a world can be recognised without its header. Subclasses
// count as well; a null world or one without a registered name gives false.
bool isWorldOf(const qorkit::QORWorld* w, const char* className) {
    if (!w) return false;
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    const std::string name = classes.nameOf(*w);
    return !name.empty() && classes.isInstanceOf(name, className);
}

// The onboarding events count the edition's first four letter sounds.
std::optional<std::string> onboarding(const char* what, int gpcIndex) {
    // Turns the index from 0 into a number from 1: "start" at index 0 gives
    // "kq1_onboarding_start_minigame_1". Index 4 and the -1 of an unknown letter sound give no
    // event.
    if (gpcIndex < 0 || gpcIndex > 3) return std::nullopt;
    return std::string("kq1_onboarding_") + what + "_minigame_" + std::to_string(gpcIndex + 1);
}

}  // namespace

KQ1Chapter::KQ1Chapter() {
    id = CHAPTER_ID;
    name = "Pebble Path";
    adventureDifficulty = 0;
}

KQ1Chapter::~KQ1Chapter() = default;

// Makes new islands on each call, with the map named after the island: "kq1_meadow" gets
// "map_kq1_meadow". What the islands look up must already be in the content.
KQ1Chapter::IslandList KQ1Chapter::buildIslands() {
    IslandList islands;
    for (const IslandRow& row : islandTable())
        islands.push_back(qorkit::make<IslandData>(row.id, std::string("map_") + row.id, row.groups, row.tricky));
    return islands;
}

void KQ1Chapter::load() {
    kqcore::Chapter::load();
    // Clears what an earlier load left, since the loop at the end adds to the token map and
    // `_islandIndex` must match the new list.
    areaId.reset();
    _islands.clear();
    _islandIndex = 0;
    _islandsByGPCToken.clear();
    game->registerAdventures({kqcore::games::run::RunForestWorld::DATA(), kqcore::games::herd::SheepWorld::DATA(),
                              kqcore::games::climb::ClimbWorld::DATA(), kqcore::games::build::BuildWorld::DATA(),
                              kqcore::games::herd::DuckWorld::DATA(), kqcore::games::dash::DashWorldFlower::DATA()});
    loadData(qorkit::assets::QORAssets::glob("kq1/data/**/*.json"));
    loadAssets(qorkit::assets::QORAssets::glob("kq1/assets/images/**/*.json"));
    // After the loads: the islands look up their maps, GPCs and words in the content.
    _islands = buildIslands();
    for (const Ref<IslandData>& island : _islands) {
        for (const Ref<kqcore::phonics::GPCData>& gpc : island->gpcs) {
            // A missing letter sound costs only itself: it is logged and left out, so the sequence
            // and the token map hold no null entries and the island's other sounds still load.
            if (!gpc) {
                kqcore::Log::error("[KQ1] A letter sound of " + island->id + " is missing from the content");
                continue;
            }
            gpcSequence->push_back(gpc);
            // If a token came up twice, the later island would win. The table names each letter
            // sound once, so every token leads to a single island.
            _islandsByGPCToken[gpc->token] = island;
        }
    }
}

void KQ1Chapter::unload() {
    kqcore::Chapter::unload();
    areaId.reset();
    _islandsByGPCToken.clear();
    _islands.clear();
    _islandIndex = 0;
}

void KQ1Chapter::debugStart() { loadGameForSave(save); }

// Counts through the whole chapter, not within an island: with all the content loaded, "i", the
// first sound of the jungle, is at 4, after the meadow's four. Without a save, a current sound or
// a match in the sequence the result is -1, which callers must check before using it as an index.
int KQ1Chapter::_currentGPCIndex() const {
    if (!save || !save->currentGPC || !gpcSequence) return -1;
    auto at = std::find(gpcSequence->begin(), gpcSequence->end(), save->currentGPC);
    return at == gpcSequence->end() ? -1 : static_cast<int>(at - gpcSequence->begin());
}

void KQ1Chapter::_log(const std::string& event, const std::optional<std::string>& dataId) {
    if (game && game->analytics) game->analytics->log(event, dataId);
}

// Without a session or a save this does nothing, and `_log` treats missing analytics the same way,
// so the story can run without either.
void KQ1Chapter::_storeSave() {
    if (game && game->session && save) game->session->save(save);
}

// Returns null when the name is not registered as a world class, and leaves the current world in
// place. Callers rely on that null to choose another way forward.
qorkit::QORWorld* KQ1Chapter::_transitionTo(const char* worldClass, const std::vector<qorkit::Dynamic>& args) {
    if (!qorkit::ClassRegistry::instance().isInstanceOf(worldClass, "qorkit.QORWorld")) {
        kqcore::Log::error(std::string("[KQ1] No world \"") + worldClass + "\" in this build");
        return nullptr;
    }
    kqcore::Log::info(std::string("[KQ1] World ") + worldClass);
    return game->transitionToWorldClass(worldClass, args);
}

// When the intro cannot be shown, the crash sequence plays on the map straight away, the same step
// that follows the intro when it ends.
void KQ1Chapter::transitionToIntro() {
    areaId = "kq1_intro";
    // Without the intro the story starts on the map.
    if (!_transitionTo(INTRO_WORLD, qorkit::dynamicArgs(save))) _playIslandCrash(transitionToIslandsMap());
}

qorkit::QORWorld* KQ1Chapter::transitionToIslandsMap() { return _transitionTo(MAP_WORLD, qorkit::dynamicArgs(save)); }

namespace {
// The map's sequence ends the map world, as any world ends.
std::function<void()> whenOver(KQ1Chapter& chapter) {
    return [c = Ref<KQ1Chapter>(&chapter)] { c->completedWorld(); };
}
}  // namespace

// A null map, or a world that isn't an `IslandMap`, fails the cast. The sequence is then skipped
// and `_leaveMap` does at once what would have followed it.
void KQ1Chapter::_playIslandCrash(qorkit::QORWorld* map) {
    if (auto* islands = dynamic_cast<world::IslandMap*>(map)) islands->playIslandCrash(whenOver(*this));
    else _leaveMap();
}

// `from` and `to` are positions in `_islands`. `_islandIndex` must already equal `to`, because the
// fallback enters the island it points at.
void KQ1Chapter::_playIslandChange(qorkit::QORWorld* map, int from, int to) {
    if (auto* islands = dynamic_cast<world::IslandMap*>(map)) islands->playIslandChange(from, to, whenOver(*this));
    else _leaveMap();
}

// By now `_islandIndex` is one past the last island, so `_leaveMap` completes the chapter here
// instead of entering an island.
void KQ1Chapter::_playEndSequence(qorkit::QORWorld* map) {
    if (auto* islands = dynamic_cast<world::IslandMap*>(map)) islands->playEndSequence(whenOver(*this));
    else _leaveMap();
}

// Goes to the island `_islandIndex` points at, or ends the chapter when there is none: of eight
// islands, index 7 is the moon and 8 is the end.
void KQ1Chapter::_leaveMap() {
    if (_islandIndex >= 0 && _islandIndex < static_cast<int>(_islands.size())) {
        const Ref<IslandData>& island = _islands[static_cast<std::size_t>(_islandIndex)];
        _log("area_started", island->id);
        if (IslandWorld* islandWorld = transitionToIsland(island)) islandWorld->playIslandStart();
    } else {
        completedChapter();
    }
}

// Makes `island` the current one, setting `areaId` and `_islandIndex` before the world changes. An
// island not in the list gives index -1, which the range checks elsewhere turn away. The result is
// null without an island or a usable world, so callers test it before starting a sequence.
IslandWorld* KQ1Chapter::transitionToIsland(const Ref<IslandData>& island) {
    if (!island) return nullptr;
    areaId = island->id;
    auto at = std::find(_islands.begin(), _islands.end(), island);
    _islandIndex = at == _islands.end() ? -1 : static_cast<int>(at - _islands.begin());
    kqcore::Log::info("[KQ1] Entering " + island->id + " at " +
                      (save && save->currentGPC ? save->currentGPC->token : std::string("no letter sound")));
    auto* islandWorld = dynamic_cast<IslandWorld*>(_transitionTo(ISLAND_WORLD, qorkit::dynamicArgs(save, island)));
    if (!islandWorld) return nullptr;
    // Both callbacks hold a bare `this`, so the chapter has to outlive their use by the island
    // world.
    islandWorld->onChoosePrize = [this](const Ref<kqcore::data::BaseData>& prize) { chosePrize(prize); };
    islandWorld->onEnterTube = [this](const Ref<kqcore::minigame::GameInstanceProperties>& p) { transitionToAdventure(p); };
    return islandWorld;
}

void KQ1Chapter::resumeExistingGame(const Ref<kqcore::session::Save>& s) {
    kqcore::Chapter::resumeExistingGame(s);
    // The save's letter sound leads to its island by token: a save at "ck" resumes on kq1_sea. The
    // return below is taken even if the island's world could not be made, so a known place never
    // turns into a new game. Only a missing or unknown sound starts afresh.
    if (s->currentGPC) {
        auto found = _islandsByGPCToken.find(s->currentGPC->token);
        if (found != _islandsByGPCToken.end()) {
            if (IslandWorld* islandWorld = transitionToIsland(found->second)) islandWorld->playReturnAfterAbsense();
            return;
        }
    }
    startNewGame(s);
}

// The kind of world that has just ended decides the next step. An ended island means its letter
// sounds are done, an ended adventure leads back to its island, and an ended map leads onward.
// `current` is read first, because each branch replaces the world.
void KQ1Chapter::transitionToNextWorld() {
    kqcore::Chapter::transitionToNextWorld();
    const std::optional<std::string> previousArea = areaId;
    qorkit::QORWorld* current = get_world();
    const int islandCount = static_cast<int>(_islands.size());
    if (isWorldOf(current, INTRO_WORLD)) {
        _log("kq1_onboarding_land");
        _playIslandCrash(transitionToIslandsMap());
    } else if (dynamic_cast<IslandWorld*>(current)) {
        _log("area_completed", areaId);
        qorkit::QORWorld* map = transitionToIslandsMap();
        // Both positions are needed for the journey on the map, 0 and 1 from the meadow to the
        // jungle. The index moves on before the sequence starts, since without a map `_leaveMap`
        // enters the island at `_islandIndex` immediately.
        const int previous = _islandIndex;
        ++_islandIndex;
        if (_islandIndex < islandCount) {
            const Ref<IslandData>& next = _islands[static_cast<std::size_t>(_islandIndex)];
            // After "p", the last sound of the meadow, `stepGPCAndReturnToIsland` has normally
            // moved the save to "i" already. Setting it again keeps save and island together if
            // the island ended some other way.
            if (!next->gpcs.empty()) save->set_currentGPC(next->gpcs.front());
            _playIslandChange(map, previous, _islandIndex);
        } else {
            _playEndSequence(map);
        }
    } else if (auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(current)) {
        // Read before the letter sound moves on, so the event names the game just played:
        // finishing "a", at index 1, logs "kq1_onboarding_complete_minigame_2".
        const int i = _currentGPCIndex();
        if (minigame->complete) {
            if (auto event = onboarding("complete", i)) _log(*event);
            stepGPCAndReturnToIsland(minigame->awardBonus);
        } else {
            if (auto event = onboarding("abandon", i)) _log(*event);
            // An abandoned game returns to the same island and leaves the save's letter sound
            // alone, so the same sound is still to be played.
            if (_islandIndex >= 0 && _islandIndex < islandCount)
                if (IslandWorld* islandWorld = transitionToIsland(_islands[static_cast<std::size_t>(_islandIndex)]))
                    islandWorld->playFailedGPC();
        }
    } else if (isWorldOf(current, MAP_WORLD)) {
        _leaveMap();
    }
    if (areaId && areaId != previousArea) _log("area_started", areaId);
}

// Keeps only the prize's id, which `stepGPCAndReturnToIsland` looks up once the game is won. It is
// stored at once, so the choice survives if the player quits before then. A prize without an id is
// ignored.
void KQ1Chapter::chosePrize(const Ref<kqcore::data::BaseData>& prize) {
    if (!prize || !prize->id || !save) return;
    _log("prize_selected", prize->id);
    save->currentGoal = prize->id;
    _storeSave();
}

// Pays out the prize, shows the island and moves the save to the next letter sound, in that order:
// the island is entered while the save still stands at the finished sound. That sound and its
// index are therefore taken at the top.
void KQ1Chapter::stepGPCAndReturnToIsland(bool awardBonus) {
    const int at = _currentGPCIndex();
    const Ref<kqcore::phonics::GPCData> completed = save->currentGPC;
    Ref<kqcore::data::BaseData> gift;
    // Only a monster part goes into the inventory, but whatever the id finds is passed to the
    // island as the gift. The goal is cleared either way, so one choice is not paid out twice.
    if (save->currentGoal) {
        gift = kqcore::Content::get(*save->currentGoal);
        if (auto part = qorkit::cast<kqcore::monster::MonsterPartData>(gift)) save->addToInventory(part);
        save->currentGoal.reset();
    }
    if (_islandIndex >= 0 && _islandIndex < static_cast<int>(_islands.size()))
        if (IslandWorld* islandWorld = transitionToIsland(_islands[static_cast<std::size_t>(_islandIndex)]))
            islandWorld->playCompleteGPC(completed, gift, awardBonus);
    // A current letter sound the sequence does not hold keeps the save's place rather than restarting.
    if (at >= 0 && static_cast<std::size_t>(at + 1) < gpcSequence->size())
        save->set_currentGPC((*gpcSequence)[static_cast<std::size_t>(at + 1)]);
    // One store at the end covers the inventory, the cleared goal and the new letter sound
    // together. After the last sound there is no next one: with 31 in the sequence, index 30 stays
    // where it is.
    _storeSave();
}

// Changes the caller's properties object before handing it to the game, and does nothing without
// properties or a save.
void KQ1Chapter::transitionToAdventure(const Ref<kqcore::minigame::GameInstanceProperties>& properties) {
    if (!properties || !save) return;
    properties->starCounterVisible = false;
    // "s" is the first letter sound of the chapter, so this applies to the first adventure. For
    // other sounds the flag keeps the value it came with.
    if (save->currentGPC && save->currentGPC->token == "s") properties->onlyUseTargetAsGoal = true;
    kqcore::Log::info("[KQ1] Into the tube of " + (properties->game && properties->game->id ? *properties->game->id : std::string("no game")));
    game->transitionToAdventure(properties, save, false, true);
    // The letter sound moves on only after a completed game, so the start event carries the same
    // number as the complete or abandon event that follows it.
    if (auto event = onboarding("start", _currentGPCIndex())) _log(*event);
}

}  // namespace kq1
