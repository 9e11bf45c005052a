/*
 * Holds a monster's look as a map from slot to part record and converts it to text and back.
 * Reading text and drawing random parts both store through addPart, which keeps one record per
 * slot, so a later part replaces an earlier one. Random draws read the shared pool of part
 * records, so those must be loaded first; a slot with no records in the pool is left as it was.
 */
#include "kqcore/monster/MonsterData.h"

#include "kqcore/Content.h"
#include "kqcore/CoreConsts.h"
#include "kqcore/monster/MonsterPartData.h"

#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::monster {

using qorkit::Ref;

MonsterData::MonsterData(const std::optional<std::string>& archive, session::Save* owner) : save(owner) {
    if (archive) unarchive(archive);
    else randomise();
}

const std::vector<std::string>& MonsterData::CORE_BODY_PARTS() {
    static const std::vector<std::string> slots{"arm", "face", "bodyupper", "bodylower", "leg", "topsides"};
    return slots;
}

// Parts already held are not cleared: the ids read are laid over them, and core slots still empty
// are then filled at random. A null archive changes nothing, not even the empty core slots.
void MonsterData::unarchive(const std::optional<std::string>& archive) {
    if (!archive) return;
    std::size_t start = 0;
    // For "a,b" the first pass takes "a" and sets start to 2; the second finds no comma, uses the
    // size 3 as the end, takes "b" and sets start to 4, which ends the loop.
    while (start <= archive->size()) {
        std::size_t comma = archive->find(',', start);
        if (comma == std::string::npos) comma = archive->size();
        const std::string id = archive->substr(start, comma - start);
        if (!id.empty()) addPart(Content::get<MonsterPartData>(id));
        start = comma + 1;
    }
    for (const std::string& slot : CORE_BODY_PARTS())
        if (!parts.count(slot)) randomisePart(slot);
}

// The ids come out in the map's alphabetical slot order, not in the order the parts were added.
std::string MonsterData::archive() const {
    std::string out;
    for (const auto& [slot, part] : parts) {
        if (!out.empty()) out += ",";
        out += part->id.value_or("");
    }
    return out;
}

// Going through the text means the copy has no save link, and a core slot missing here is drawn at
// random there.
Ref<MonsterData> MonsterData::copy() const { return qorkit::make<MonsterData>(archive()); }

void MonsterData::randomise() {
    for (const std::string& slot : CORE_BODY_PARTS()) randomisePart(slot);
}

void MonsterData::randomisePart(const std::string& slot) {
    const MonsterPartData::PartsBySlot& pool = MonsterPartData::MONSTER_PARTS_BY_PART();
    auto found = pool.find(slot);
    if (found == pool.end() || found->second.empty()) return;
    const std::vector<Ref<MonsterPartData>>& list = found->second;
    // With 4 records a draw of 0.6 gives 2.4, so index 2. The limit on the next line keeps a draw
    // that reaches 1 inside the list.
    auto i = static_cast<std::size_t>(std::floor(qorkit::Random::current().next() * double(list.size())));
    addPart(list[std::min(i, list.size() - 1)]);
}

void MonsterData::addPart(const Ref<MonsterPartData>& part) {
    if (part) parts[part->part.value_or("")] = part;
}

void MonsterData::addPartsArray(const std::vector<Ref<MonsterPartData>>& list) {
    for (const Ref<MonsterPartData>& part : list) addPart(part);
}

void MonsterData::removePart(const std::string& slot) { parts.erase(slot); }

Ref<MonsterPartData> MonsterData::getPart(const std::string& slot) const {
    auto found = parts.find(slot);
    return found == parts.end() ? Ref<MonsterPartData>() : found->second;
}

// Compares ids rather than pointers, so a record reloaded under the same id still counts as worn.
bool MonsterData::hasPart(const MonsterPartData* part) const {
    if (!part) return false;
    Ref<MonsterPartData> held = getPart(part->part.value_or(""));
    return held && held->id == part->id;
}

std::optional<std::string> MonsterData::getAssetForBodyPart(const std::string& slot, int facing) const {
    Ref<MonsterPartData> held = getPart(slot);
    if (!held || !held->assets) return std::nullopt;
    auto direction = CoreConsts::FACING_TO_DIRECTION().find(facing);
    if (direction == CoreConsts::FACING_TO_DIRECTION().end()) return std::nullopt;
    auto asset = held->assets->find(direction->second);
    if (asset == held->assets->end()) return std::nullopt;
    return asset->second;
}

}  // namespace kqcore::monster
