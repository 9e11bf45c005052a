/*
 * Runs a chapter as a chain of journey and village worlds read from data records. Loading flattens
 * the goals of all worlds into one sequence and an id table; resuming checks a save against these,
 * repairs it and enters the world that owns its goal. When a world ends, the next step depends on
 * the kind of world it was, and the save's current goal carries the place across the map and the
 * minigames. Entering a world also records its index, which together with the goal decides which
 * onboarding events are logged.
 */
#include "kq2/KQ2Chapter.h"

#include "kq2/world/Goal.h"
#include "kq2/world/JourneyWorld.h"
#include "kq2/world/VillageWorld.h"
#include "kq2/world/WorldData.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/Session.h"
#include "kqcore/world/ExploringWorld.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"

namespace kq2 {

using kqcore::session::Save;
using qorkit::Dynamic;
using qorkit::Ref;
using world::Goal;
using world::WorldData;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ2Chapter>(KQ2Chapter::kClassName, "kqcore.Chapter").factory());

namespace {

// Activities and minigames count alike: either name leads to the same table.
const char* const kCompletedEvents[] = {"activity_completed", "minigame_completed"};
const char* const kStartedEvents[] = {"activity_started", "minigame_started"};

// One row of the onboarding table: the save's goal and, when given, the event's value.
struct OnboardingRow {
    const char* goal;
    const char* value;  // null: any value
    const char* event;
};
// Rows are tried from the top and the first match wins, so a row that takes any value must stand
// below the rows with set values for the same goal.
const OnboardingRow kCompletedRows[] = {
    {"eg_j1", "hungry_beast", "kq2_onboarding_path_1_hungry_beast_complete"},
    {"eg_j1", "image_selection", "kq2_onboarding_first_microgame_complete"},
    {"eg_v1_beast", nullptr, "kq2_onboarding_town_hungry_beast_1_complete"},
    {"eg_v1_gpc1", nullptr, "kq2_onboarding_complete_minigame_1"},
    {"eg_v1_gpc2", nullptr, "kq2_onboarding_complete_minigame_3"},
    {"eg_v1_words1", nullptr, "kq2_onboarding_complete_minigame_2"},
    {"eg_v1_words2", nullptr, "kq2_onboarding_complete_minigame_4"},
};
const OnboardingRow kStartedRows[] = {
    {"eg_j0", nullptr, "kq2_onboarding_discover_first_tricky"},
    {"eg_j1", "hungry_beast", "kq2_onboarding_path_1_hungry_beast_start"},
    {"eg_j1", "tricky", "kq2_onboarding_found_path_tricky_1"},
    {"eg_v1_beast", nullptr, "kq2_onboarding_town_hungry_beast_1_start"},
    {"eg_v1_gpc1", nullptr, "kq2_onboarding_start_minigame_1"},
    {"eg_v1_gpc2", nullptr, "kq2_onboarding_start_minigame_3"},
    {"eg_v1_tricky1", nullptr, "kq2_onboarding_found_town_tricky_1"},
    {"eg_v1_tricky2", nullptr, "kq2_onboarding_found_town_tricky_2"},
    {"eg_v1_words1", nullptr, "kq2_onboarding_start_minigame_2"},
    {"eg_v1_words2", nullptr, "kq2_onboarding_start_minigame_4"},
};
// "area_started" by the index of the world entered.
const char* const kAreaStartedEvents[] = {nullptr, "kq2_onboarding_approach_gate_1", "kq2_onboarding_path_1_begin",
                                          "kq2_onboarding_approach_gate_2"};

template <std::size_t N>
bool isOneOf(const std::string& name, const char* const (&names)[N]) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Gives the event of the first matching row, or null. A row with a value does not match an event
// that came without one: "eg_j1" with no value finds nothing, while "eg_v1_beast" matches with any
// value or none.
template <std::size_t N>
const char* findRow(const OnboardingRow (&rows)[N], const std::string& goal, const std::optional<std::string>& value) {
    for (const OnboardingRow& row : rows)
        if (goal == row.goal && (!row.value || value == std::string(row.value))) return row.event;
    return nullptr;
}

// The edition's minigames; each world class offers its record as the class operation "DATA".
const char* const kGameClasses[] = {
    "kqcore.games.run.RunForestWorld", "kqcore.games.run.RunHappyWorld",   "kqcore.games.herd.SheepWorld",
    "kqcore.games.herd.DuckWorld",     "kqcore.games.build.BuildWorld",    "kqcore.games.build.SubmarineWorld",
    "kqcore.games.climb.ClimbWorld",   "kqcore.games.space.SpaceWorld",    "kqcore.games.balloon.BalloonWorld",
    "kqcore.games.dash.DashWorldFlower", "kqcore.games.dash.DashWorldLava",
};

std::vector<Ref<kqcore::minigame::GameData>> editionGames() {
    std::vector<Ref<kqcore::minigame::GameData>> records;
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    // A class whose "DATA" is not game data adds nothing to the list.
    for (const char* worldClass : kGameClasses)
        if (auto record = classes.callStatic(worldClass, "DATA").asRef<kqcore::minigame::GameData>())
            records.push_back(record);
    return records;
}

}  // namespace

KQ2Chapter::KQ2Chapter() {
    id = std::string(CHAPTER_ID);
    name = std::string("Lantern Lane");
    _initialItems = std::vector<std::string>{"crown"};
    adventureDifficulty = 1;
}

KQ2Chapter::~KQ2Chapter() = default;

void KQ2Chapter::load() {
    Chapter::load();
    game->registerAdventures(editionGames());
    // The record type must be known before the data files are loaded, or their world records could
    // not become WorldData.
    kqcore::data::DataLibrary::registerType(RECORD_TYPE, WorldData::kClassName, true);
    loadData(qorkit::assets::QORAssets::glob("kq2/data/**/*.json"));
    loadAssets(qorkit::assets::QORAssets::glob("kq2/assets/images/**/*.json"));
    _worlds.clear();
    if (auto all = kqcore::Content::data().getAll<WorldData>()) _worlds = *all;
    if (_worlds.empty()) {
        kqcore::Log::error("[KQ2] No world records");
        return;
    }
    _goalsById.clear();
    _goalSequence.clear();
    for (const WorldRef& w : _worlds) {
        if (!w->goals) continue;
        for (const GoalRef& goal : *w->goals) {
            // If two goals share an id, the table keeps the later one while the sequence keeps
            // both; dataProblems reports the clash.
            _goalsById[*goal->id] = goal;
            _goalSequence.push_back(goal);
            // Sounds are added in the order the goals are played, which is the order
            // resumeExistingGame relies on when it asks whether a sound has been met.
            if (goal->gpc) gpcSequence->push_back(goal->gpc);
        }
    }
    // Problems are only logged; the chapter still loads with the data it has.
    for (const std::string& problem : dataProblems()) kqcore::Log::error("[KQ2] " + problem);
}

// Collects every problem instead of stopping at the first, except that without worlds there is
// nothing more to check.
std::vector<std::string> KQ2Chapter::dataProblems() const {
    std::vector<std::string> problems;
    if (_worlds.empty()) return {"No world records"};
    if (_worlds.front()->get_isVillage()) problems.push_back("The first world " + _worlds.front()->id.value_or("") + " is no journey");
    std::map<std::string, int> uses;
    for (const WorldRef& w : _worlds) {
        const std::string name = w->id.value_or("(no id)");
        if (!w->goals) {
            problems.push_back("World " + name + " has no goals");
            continue;
        }
        for (const GoalRef& goal : *w->goals) {
            // Ids are counted across all worlds. Testing for exactly 2 reports a clash once, even
            // if the id is used three times or more.
            if (++uses[*goal->id] == 2) problems.push_back("Goal " + *goal->id + " is used twice");
            if (!w->get_isVillage() && goal->games) problems.push_back("Journey goal " + *goal->id + " names minigames");
        }
    }
    return problems;
}

void KQ2Chapter::unload() {
    Chapter::unload();
    _worlds.clear();
    _goalSequence.clear();
    _goalsById.clear();
    _world.reset();
}

void KQ2Chapter::debugStart() { loadGameForSave(save); }

// Null both for a missing id and for one the data does not hold; resumeExistingGame tells these
// apart by looking at the save's goal itself.
KQ2Chapter::GoalRef KQ2Chapter::goalForId(const std::optional<std::string>& goalId) const {
    if (!goalId) return {};
    auto found = _goalsById.find(*goalId);
    return found == _goalsById.end() ? GoalRef() : found->second;
}

// Accepts a null world and one with no goals or an empty list; each gives a null goal.
KQ2Chapter::GoalRef KQ2Chapter::firstGoalOf(const WorldRef& w) {
    return w && w->goals && !w->goals->empty() ? w->goals->front() : GoalRef();
}

std::optional<std::string> KQ2Chapter::worldKeyOf(const std::string& goalId) {
    // "eg_j3" and "eg_v1_beast" both name their world: the key ends the id or an underscore follows.
    static qorkit::Regex pattern("_((v|j)[0-9])(_|$)");
    if (!pattern.match(goalId)) return std::nullopt;
    // Group 1 is the key without its underscores: "eg_v1_beast" gives "v1". Only one digit is
    // taken, so an id such as "eg_v12" has no key.
    return pattern.matched(1);
}

// Compares references, so w must be the record loaded here and not an equal copy. Gives -1 when it
// is not in the list.
int KQ2Chapter::_indexOfWorld(const WorldRef& w) const {
    for (std::size_t i = 0; i < _worlds.size(); ++i)
        if (_worlds[i] == w) return static_cast<int>(i);
    return -1;
}

// Asks by registered class name, so a subclass counts too and the chapter needs no header for the
// intro or the map.
bool KQ2Chapter::_currentWorldIs(const char* className) const {
    qorkit::QORWorld* current = get_world();
    if (!current) return false;
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    return classes.isInstanceOf(classes.nameOf(*current), className);
}

// Finds the save's goal, repairs goal and sound against the loaded data, stores the result and
// enters the world that owns the goal. A save without any goal starts a new game instead.
void KQ2Chapter::resumeExistingGame(const Ref<Save>& s) {
    Chapter::resumeExistingGame(s);
    GoalRef goal = goalForId(s->currentGoal);
    if (!goal && !s->currentGoal) {
        startNewGame(s);
        return;
    }
    if (!goal) {
        // A goal the data no longer holds: the first goal of the world its id names, else the start.
        if (std::optional<std::string> key = worldKeyOf(*s->currentGoal)) {
            for (const WorldRef& w : _worlds) {
                GoalRef first = firstGoalOf(w);
                // A lost goal "eg_v1_old" has the key "v1", so the save moves to the first goal of
                // the first world whose opening goal also has the key "v1".
                if (first && worldKeyOf(*first->id) == key) {
                    goal = first;
                    break;
                }
            }
        }
        if (!goal && !_worlds.empty()) goal = firstGoalOf(_worlds.front());
        if (!goal) {
            kqcore::Log::error("[KQ2] No goal to resume at");
            return;
        }
        s->currentGoal = goal->id;
    }
    // The save's letter sound becomes the one introduced at or before its goal; a stored sound first
    // met later moves the goal on to where it is introduced.
    Ref<kqcore::phonics::GPCData> stored = s->currentGPC;
    Ref<kqcore::phonics::GPCData> latest =
        gpcSequence && !gpcSequence->empty() ? gpcSequence->front() : Ref<kqcore::phonics::GPCData>();
    // Every new game starts with the first sound of the sequence, before any goal introduces it, so
    // that sound counts as met: a save still before the first letter-sound goal stays where it is and
    // is taught there. Moving it on to the goal that introduces the sound, as for any later sound,
    // would skip the first journey and the arrival in the village.
    bool seen = !stored || stored == latest;
    bool searching = false;
    GoalRef chosen = goal;
    // Walks the goals in playing order, with latest as the last sound introduced so far. Take
    // goals A without a sound, B with s1 and C with s2, and a save at C that still holds s1: B
    // marks s1 as seen, C makes s2 the latest, the save gets s2 and the walk ends.
    for (const GoalRef& g : _goalSequence) {
        if (g->gpc) {
            if (searching && g->gpc == stored) {
                s->currentGoal = g->id;
                goal = g;
                break;
            }
            if (g->gpc == stored) seen = true;
            latest = g->gpc;
        }
        if (g == chosen) {
            s->set_currentGPC(latest);
            if (seen) break;
            // The stored sound has not come up yet, so the walk goes on past the save's goal. If
            // no later goal introduces it, the goal stays as it was.
            searching = true;
        }
    }
    // The repaired place is stored at once, so the next start resumes there too.
    if (game && game->session) game->session->save(s);
    WorldRef owner(goal->get_world());
    // A village is told which goal to open with; a journey is given only the save and its world
    // record.
    if (owner->get_isVillage()) {
        if (world::VillageWorld* village = transitionToVillage(owner, s)) village->setGoalAndPlayIntro(goal);
    } else {
        transitionToJourney(owner, s);
    }
}

void KQ2Chapter::transitionToIntro() { _enterWorld(INTRO_WORLD, qorkit::dynamicArgs(save)); }

// Gives null when the world could not be made, so callers test the result before using it. Errors
// of other kinds are not caught here.
qorkit::QORWorld* KQ2Chapter::_enterWorld(const char* worldClass, const std::vector<Dynamic>& args) {
    try {
        return game->transitionToWorldClass(worldClass, args);
    } catch (const qorkit::Error& e) {
        // A world that cannot be made (a class this build lacks, data it cannot use) ends the
        // chapter's play for now instead of the program; the current world stays.
        kqcore::Log::error(std::string("[KQ2] Cannot enter ") + worldClass + ": " + e.what());
        return nullptr;
    }
}

// Chooses the next step by the kind of world that has just ended. Leaving the intro or the map
// enters a new area and runs on to the "area_started" event at the end; going to the map or back
// from a minigame returns early, since no new area begins.
void KQ2Chapter::transitionToNextWorld() {
    Chapter::transitionToNextWorld();
    qorkit::QORWorld* current = get_world();
    if (!current) return;
    if (_currentWorldIs(INTRO_WORLD)) {
        GoalRef first = _worlds.empty() ? GoalRef() : firstGoalOf(_worlds.front());
        if (!first) {
            kqcore::Log::error("[KQ2] No first world to enter");
            return;
        }
        // The goal is set and stored before the world is made, because the new world is handed
        // this same save.
        save->currentGoal = first->id;
        game->session->save(save);
        // The cast gives null if the world could not be made, and the arrival scene is then
        // skipped.
        if (auto* journey = dynamic_cast<world::JourneyWorld*>(transitionToWorld(_worlds.front(), save)))
            journey->playFirstArrivalInGame();
        _logOnboarding("kq2_onboarding_land");
    } else if (dynamic_cast<kqcore::world::ExploringWorld*>(current)) {
        // areaId still names the world being left; it changes only when transitionToWorld enters
        // the next one.
        if (areaId) game->analytics->log("area_completed", areaId);
        // In a chapter of four worlds, leaving index 2 leads to index 3, and leaving index 3 gives
        // 4, which ends the chapter.
        int next = _indexOfWorld(_world) + 1;
        if (next >= static_cast<int>(_worlds.size())) {
            completedChapter();
            return;
        }
        GoalRef first = firstGoalOf(_worlds[static_cast<std::size_t>(next)]);
        // The save moves on before the map is shown: the map's branch below looks this goal up to
        // find the world to enter, and a game closed at the map resumes in the new world.
        save->currentGoal = first ? first->id : std::nullopt;
        game->session->save(save);
        transitionToWorldMap(save);
        return;
    } else if (dynamic_cast<kqcore::games::AdventureWorldBase*>(current)) {
        GoalRef goal = goalForId(save->currentGoal);
        if (!goal) {
            // Never leave the child in a finished minigame: start again where the save is.
            kqcore::Log::warn("[KQ2] No goal " + save->currentGoal.value_or("") + " after a minigame");
            resumeExistingGame(save);
            return;
        }
        auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(current);
        // Read before the transition, because the minigame may be gone once another world has
        // taken its place.
        const bool finished = minigame->complete;
        qorkit::QORWorld* entered = transitionToWorld(WorldRef(goal->get_world()), save);
        // Only a minigame played to its end is celebrated; one left early just returns to the
        // village.
        if (auto* village = dynamic_cast<world::VillageWorld*>(entered); village && finished)
            village->playCompleteAdventure(goal);
        return;
    } else if (_currentWorldIs(WORLD_MAP)) {
        GoalRef goal = goalForId(save->currentGoal);
        if (!goal) {
            resumeExistingGame(save);
            return;
        }
        WorldRef owner(goal->get_world());
        if (owner->get_isVillage()) {
            if (world::VillageWorld* village = transitionToVillage(owner, save)) village->setGoalAndPlayIntro(goal);
        } else {
            transitionToJourney(owner, save);
        }
    } else {
        return;
    }
    // Sent after the new world is entered, so the onboarding lookup sees the new index: entering
    // index 1 logs "kq2_onboarding_approach_gate_1".
    if (areaId) game->handleEvent("area_started", areaId);
}

// The world, its index and its area id are set before the world is made, so an event raised while
// it is being built already counts for the new area. The record must not be null.
qorkit::QORWorld* KQ2Chapter::transitionToWorld(const WorldRef& w, const Ref<Save>& s) {
    _world = w;
    _curWorldIdx = _indexOfWorld(w);
    areaId = w->id;
    const char* worldClass = w->get_isVillage() ? VILLAGE_WORLD : JOURNEY_WORLD;
    kqcore::Log::info("[KQ2] Entering " + w->id.value_or("") + " at " + s->currentGoal.value_or(""));
    qorkit::QORWorld* made = _enterWorld(worldClass, qorkit::dynamicArgs(s, w));
    if (auto* village = dynamic_cast<world::VillageWorld*>(made)) registerVillageCallbacks(village);
    return made;
}

// Null if the record is a journey's or the world could not be made.
world::VillageWorld* KQ2Chapter::transitionToVillage(const WorldRef& w, const Ref<Save>& s) {
    return dynamic_cast<world::VillageWorld*>(transitionToWorld(w, s));
}

void KQ2Chapter::registerVillageCallbacks(world::VillageWorld* village) {
    // The callback holds a counted reference, so the chapter stays alive as long as the village
    // can still report a change.
    Ref<KQ2Chapter> self(this);
    village->onSaveStateChange = [self](const std::optional<std::string>& goalId,
                                        const Ref<kqcore::phonics::GPCData>& gpc) { self->updateSave(goalId, gpc); };
}

qorkit::QORWorld* KQ2Chapter::transitionToJourney(const WorldRef& w, const Ref<Save>& s) {
    qorkit::QORWorld* made = transitionToWorld(w, s);
    // A village record is still entered, but the caller gets null for it.
    return w->get_isVillage() ? nullptr : made;
}

// The chapter's world, index and area id are left alone, so while the map shows they still name
// the world just finished.
void KQ2Chapter::transitionToWorldMap(const Ref<Save>& s) { _enterWorld(WORLD_MAP, qorkit::dynamicArgs(s)); }

// A missing goal id clears the save's goal, while a null sound keeps the one it has. The save is
// stored at once, so progress in a village survives a sudden exit.
void KQ2Chapter::updateSave(const std::optional<std::string>& goalId, const Ref<kqcore::phonics::GPCData>& gpc) {
    save->currentGoal = goalId;
    if (gpc) save->set_currentGPC(gpc);
    game->session->save(save);
}

void KQ2Chapter::handleEvent(const std::string& eventName, const std::optional<std::string>& value,
                             const Dynamic& props) {
    Chapter::handleEvent(eventName, value, props);
    tryHandleOnboardingEvent(eventName, value);
}

void KQ2Chapter::tryHandleOnboardingEvent(const std::string& eventName, const std::optional<std::string>& value) {
    // The area table holds the indexes 0 to 3, so this bound also keeps the lookup below inside
    // it. Change both together.
    if (_curWorldIdx > 3) return;
    // Without a save the goal is empty and matches no row. With "eg_j1", the event
    // "minigame_completed" and the value "hungry_beast" log
    // "kq2_onboarding_path_1_hungry_beast_complete".
    const std::string goal = save ? save->currentGoal.value_or("") : std::string();
    const char* event = nullptr;
    if (isOneOf(eventName, kCompletedEvents)) event = findRow(kCompletedRows, goal, value);
    else if (isOneOf(eventName, kStartedEvents)) event = findRow(kStartedRows, goal, value);
    else if (eventName == "area_started" && _curWorldIdx >= 0) event = kAreaStartedEvents[_curWorldIdx];
    if (event) _logOnboarding(event);
}

void KQ2Chapter::_logOnboarding(const std::string& event) {
    // Without a game or its analytics the event is dropped silently.
    if (game && game->analytics) game->analytics->log(event);
}

}  // namespace kq2
