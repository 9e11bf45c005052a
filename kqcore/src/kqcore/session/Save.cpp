/*
 * Keeps the progress of one edition in memory and converts it to and from its JSON record. The
 * inventory travels as one comma-separated text, and the star count travels inside it as an
 * ordinary entry. The save and its monster point at each other, so the monster is changed through
 * set_monster(). The lists of mastered GPCs are not stored: they are worked out from the global
 * order, the current GPC and the completion count.
 */
#include "kqcore/session/Save.h"

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/PlayerData.h"
#include "qorkit/QORGame.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/support/QORDynamicData.h"

#include <algorithm>
#include <cmath>

namespace kqcore::session {

using qorkit::Dynamic;
using qorkit::Ref;
using GPCRef = Ref<phonics::GPCData>;

Save::Save() = default;

Save::~Save() {
    // The back link is cleared only if it still points here; the monster may have been handed to
    // another save since.
    if (monster && monster->save == this) monster->save = nullptr;
}

void Save::init(PlayerData* owner, std::optional<std::string> game) {
    player = owner;
    gameId = std::move(game);
    set_monster(qorkit::make<monster::MonsterData>(std::optional<std::string>(), this));
}

Dynamic Save::archive(bool partial) const {
    Dynamic json = Dynamic::object();
    if (!partial) {
        json.set(MONSTER_APPEARANCE_KEY, monster ? Dynamic(monster->archive()) : Dynamic());
        json.set(COMPLETION_COUNT_KEY, completionCount);
        json.set(CURRENT_GPC_KEY, currentGPC ? Dynamic(currentGPC->token) : Dynamic());
        json.set(CURRENT_GOAL_KEY, Dynamic::orNull(currentGoal));
        std::vector<std::string> entries;
        for (const auto& [key, number] : _inventory) {
            if (number < 1) continue;
            // One hat is written as "hat", three as "hat:3"; _readInventory() reads both forms.
            entries.push_back(number == 1 ? key : key + ":" + std::to_string(number));
        }
        std::sort(entries.begin(), entries.end(),
                  [](const std::string& a, const std::string& b) { return sortAlphabetical(a, b) < 0; });
        // Entries of unknown items go back exactly as they were read, so loading and saving does
        // not lose them.
        entries.insert(entries.end(), _unknownInventory.begin(), _unknownInventory.end());
        json.set(INVENTORY_KEY, qorkit::StringUtils::join(entries, ","));
    }
    json.set(GAME_ID_KEY, Dynamic::orNull(gameId));
    json.set(APP_PLAY_TIME_KEY, static_cast<int64_t>(std::trunc(playTime)));
    json.set(APP_PLAY_COUNT_KEY, playCount);
    json.set(APP_HOME_PLAY_COUNT_KEY, homePlayCount);
    json.set(GPC_DATA_KEY, gpcPerformance.archive());
    return json;
}

void Save::unarchive(const Dynamic& json) {
    qorkit::support::QORDynamicData d(json);
    id = d.getInt(ID_KEY, false, 0);
    std::optional<std::string> appearance = d.getString(MONSTER_APPEARANCE_KEY, false);
    monsterNeedsCustomising = !appearance || appearance->empty();
    if (monster) monster->unarchive(appearance);
    completionCount = d.getInt(COMPLETION_COUNT_KEY, false, 0);
    if (std::optional<std::string> token = d.getString(CURRENT_GPC_KEY, false)) {
        // Older saves name "qu" by its first letter.
        currentGPC = Phonics::getGPC(*token == "q" ? std::string("qu") : *token);
    }
    gameId = d.getString(GAME_ID_KEY, false);
    currentGoal = d.getString(CURRENT_GOAL_KEY, false);
    // The goal may also be stored under this second key, which counts only when the usual one
    // gives nothing.
    if (!currentGoal) currentGoal = d.getString("selected_prize", false);
    playTime = d.getFloat(APP_PLAY_TIME_KEY, false, 0);
    gpcPerformance.unarchive(d.getString(GPC_DATA_KEY, false));
    playCount = d.getInt(APP_PLAY_COUNT_KEY, false, 0);
    homePlayCount = d.getInt(APP_HOME_PLAY_COUNT_KEY, false, 0);
    _unknownInventory.clear();
    if (std::optional<std::string> inventoryText = d.getString(INVENTORY_KEY, false)) _readInventory(*inventoryText);
    // Stars have no key of their own in the record, so they can be taken only after the inventory
    // has been read. The entry is then written back even at 0; archive() leaves it out again.
    auto star = _inventory.find(STAR_ITEM);
    stars = std::max(star == _inventory.end() ? 0 : star->second, 0);
    _inventory[STAR_ITEM] = stars;
}

void Save::_readInventory(const std::string& text) {
    for (const std::string& entry : qorkit::StringUtils::split(text, ",")) {
        std::vector<std::string> pieces = qorkit::StringUtils::split(entry, ":");
        std::string itemId = qorkit::StringUtils::trim(pieces[0]);
        // An empty text (or a stray comma) names no item; keeping it would add a "," to every archive.
        if (itemId.empty()) continue;
        // "hat" counts as 1 and "hat:3" as 3; a number that cannot be parsed becomes 0, which adds
        // nothing.
        int count = pieces.size() < 2 ? 1 : qorkit::parseInt(pieces[1]).value_or(0);
        if (Ref<data::BaseData> record = Content::get(itemId)) {
            // Only counts above 1 add up: "hat,hat" leaves one hat, while "hat:2,hat:3" gives
            // five.
            addToInventory(record, count > 1, count);
        } else if (itemId == STAR_ITEM) {
            // Stars are counted whether or not the content names a "star" item.
            if (count >= 1) _addToInventoryId(itemId, count > 1, count);
        } else if (_unknownInventory.size() < MAX_UNKNOWN_INVENTORY) {
            _unknownInventory.push_back(entry);
        }
    }
}

Ref<Save> Save::copy() const {
    Ref<Save> copied = qorkit::make<Save>(player.get(), gameId);
    copied->unarchive(archive());
    // Must follow unarchive(): the archive holds no id, so reading it sets the id to 0.
    copied->id = id;
    return copied;
}

void Save::reset() {
    currentGoal.reset();
    currentGPC.reset();
    stars = 0;
    _inventory.clear();
    _unknownInventory.clear();
}

void Save::loaded() {
    ++playCount;
    qorkit::CalendarFields now = qorkit::Clock::current().localNow();
    bool weekend = now.weekday == 0 || now.weekday == 6;
    // On weekdays the hours 8 to 15 are not home play, so a load at 15:59 is not counted and one
    // at 16:00 is.
    if (weekend || now.hours < 8 || now.hours > 15) ++homePlayCount;
    lastSavedAt = qorkit::QORGame::get_time();
}

Save& Save::saved() {
    lastSavedAt = qorkit::QORGame::get_time();
    return *this;
}

// Writes the field and the inventory entry together, since archive() saves only the latter. A
// negative number becomes 0.
int Save::set_stars(int n) {
    stars = std::max(n, 0);
    _inventory[STAR_ITEM] = stars;
    return stars;
}

// A null monster changes nothing, so a save keeps the one it has. The old monster is unlinked
// first, so that it does not go on naming a save that has dropped it.
Ref<monster::MonsterData> Save::set_monster(const Ref<monster::MonsterData>& m) {
    if (m) {
        if (monster && monster != m && monster->save == this) monster->save = nullptr;
        monster = m;
        monster->save = this;
    }
    return m;
}

GPCRef Save::set_currentGPC(const GPCRef& gpc) { return currentGPC = gpc; }

int Save::set_completionCount(int n) { return completionCount = n; }

void Save::_addToInventoryId(const std::string& key, bool accumulate, int count) {
    if (count < 1) return;
    auto found = _inventory.find(key);
    // A new item without accumulate starts at 1 whatever the count. With accumulate, 2 held plus 3
    // added gives 5.
    if (found == _inventory.end()) _inventory[key] = accumulate ? count : 1;
    else if (accumulate) found->second += count;
}

void Save::addToInventory(const Ref<data::BaseData>& item, bool accumulate, int count) {
    if (!item || !item->id) return;
    _addToInventoryId(*item->id, accumulate, count);
}

void Save::removeFromInventory(const Ref<data::BaseData>& item, int count) {
    if (!item || !item->id) return;
    auto found = _inventory.find(*item->id);
    if (found == _inventory.end()) return;
    found->second -= count;
    // Taking 5 from 2 removes the entry rather than leaving a negative number.
    if (found->second <= 0) _inventory.erase(found);
}

int Save::getNumberInInventory(const Ref<data::BaseData>& item) const {
    if (!item || !item->id) return 0;
    auto found = _inventory.find(*item->id);
    return found == _inventory.end() ? 0 : found->second;
}

std::vector<Ref<data::BaseData>> Save::getInventoryContents() const {
    std::vector<Ref<data::BaseData>> records;
    // Ids without a content record are skipped, so the list can be shorter than the inventory.
    for (const auto& entry : _inventory)
        if (Ref<data::BaseData> record = Content::get(entry.first)) records.push_back(record);
    return records;
}

void Save::attemptedGPC(const GPCRef& gpc, bool correct) { gpcPerformance.storeAttempt(gpc, correct); }

// Only the last entry of the sequence matters; the walk itself follows the global order. With the
// order a, b, c, d and c current, no completion gives b, a. After a completion, a sequence ending
// in c gives c, b, a. An empty sequence sets no end.
std::vector<GPCRef> Save::getMasteredGPCs(const std::vector<GPCRef>* sequence) const {
    const std::vector<GPCRef>& order = Phonics::gpcs();
    if (!sequence) sequence = &order;
    GPCRef last = sequence->empty() ? GPCRef() : sequence->back();
    std::vector<GPCRef> result;
    for (const GPCRef& g : order) {
        // Before a completion the current GPC is not yet passed, and neither is anything after it.
        if (completionCount < 1 && g == currentGPC) break;
        result.insert(result.begin(), g);
        if (g == last) break;
    }
    return result;
}

std::vector<GPCRef> Save::getMasteredGPCsSortedByPriority(int count, const std::vector<GPCRef>* sequence) const {
    std::vector<GPCRef> mastered = getMasteredGPCs(sequence);
    // The count is raised to 0 before the cast, because a negative one would turn into a huge size
    // and take the whole list.
    std::size_t take = std::min(static_cast<std::size_t>(std::max(count, 0)), mastered.size());
    std::vector<GPCRef> result(mastered.begin(), mastered.begin() + static_cast<std::ptrdiff_t>(take));
    if (result.size() == mastered.size()) return result;
    // The count limits only the leading part, not the result. With e, d, c, b, a mastered and a
    // count of 2, e and d come first and the others follow in priority order; the search keeps e
    // and d from appearing twice.
    for (const GPCRef& g : gpcPerformance.getGPCsSortedByPriority(mastered, 5))
        if (std::find(result.begin(), result.end(), g) == result.end()) result.push_back(g);
    return result;
}

// Compares by character code, not by language rules, so "Z" sorts before "a".
int Save::sortAlphabetical(const std::string& a, const std::string& b) {
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

}  // namespace kqcore::session
