/*
 * Reads part records from content data and files each one under its slot in a registry shared by
 * the whole program. While a record is read, directions without a picture borrow one from a
 * related direction and the eastern directions take over the western paths; the record joins the
 * registry as the last step, when its id, slot and pictures are set. Later lookups read the
 * finished map and fetch the graphic from the asset store.
 */
#include "kqcore/monster/MonsterPartData.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <algorithm>

namespace kqcore::monster {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MonsterPartData>("kqcore.monster.MonsterPartData",
                                                                    data::BaseData::kClassName)
                          .factory());

namespace {
const char* const kAssetPrefix = "kq.images.";
const char* const kMonsterGraphicTag = "MONSTER";
}  // namespace

const std::vector<std::string>& MonsterPartData::ALL_ASSET_DIRECTIONS() {
    static const std::vector<std::string> directions{"north", "northwest", "west", "southwest", "south"};
    return directions;
}

const std::map<std::string, std::vector<std::string>>& MonsterPartData::FALLBACK_LOOKUP() {
    static const std::map<std::string, std::vector<std::string>> lookup{
        {"north", {"south"}},
        {"northwest", {"north", "southwest", "south"}},
        {"west", {"southwest", "northwest", "south"}},
        {"southwest", {"northwest", "south"}},
        {"south", {"southwest", "north"}},
    };
    return lookup;
}

// The clearing hook is added once, on the first call, because a static local is initialised a
// single time. After a reset the registry is empty and records must be read again before random
// parts can be drawn.
MonsterPartData::PartsBySlot& MonsterPartData::MONSTER_PARTS_BY_PART() {
    static PartsBySlot registry;
    static const bool hooked = qorkit::ResetHooks::add([] { registry.clear(); });
    (void)hooked;
    return registry;
}

void MonsterPartData::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    id = QORParseUtils::extractString(data, "id");
    part = QORParseUtils::extractString(data, "part");
    cost = QORParseUtils::extractInt(data, "cost", false, 0);
    // The key must be present even when a record has no pictures; in that case its value is null
    // and assets stays null.
    if (!data.has("assets")) throw qorkit::Error("Error: '" + std::string("assets") + "' either doesn't exist.");
    const Dynamic value = data.get("assets");
    assets.reset();
    directionsAreFrames = false;
    if (!value.isNull()) {
        assets.emplace();
        if (value.isString()) {
            // A single string serves all directions: "hat" gives "kq.images.hat" five times, and
            // the flag tells the drawing code to choose the picture's frame by facing instead.
            for (const std::string& d : ALL_ASSET_DIRECTIONS()) (*assets)[d] = kAssetPrefix + value.asString();
            directionsAreFrames = true;
        } else {
            for (const std::string& key : value.keys()) (*assets)[key] = kAssetPrefix + value.get(key).toString();
        }
        fillInMissingDirections();
    }
    _register();
}

void MonsterPartData::_register() {
    PartsBySlot& registry = MONSTER_PARTS_BY_PART();
    // A reload brings a new record with a known id: it replaces the old one where it stood.
    for (auto& [slot, list] : registry) {
        // An id found under another slot is taken out there and the record is appended to its new
        // slot after the loop. Erasing changes the inner list and not the map, so the outer loop
        // stays valid.
        auto same = std::find_if(list.begin(), list.end(), [this](const Ref<MonsterPartData>& r) { return r->id == id; });
        if (same == list.end()) continue;
        if (slot == *part) {
            *same = Ref<MonsterPartData>(this);
            return;
        }
        list.erase(same);
    }
    registry[*part].push_back(Ref<MonsterPartData>(this));
}

void MonsterPartData::fillInMissingDirections() {
    if (!assets) return;
    // Directions filled early serve as sources for later ones, so the order matters. With only
    // "south" and "west" given, north takes south's picture, northwest takes north's, and
    // southwest then takes northwest's, which is again the south picture.
    for (const std::string& d : ALL_ASSET_DIRECTIONS()) {
        if (assets->count(d)) continue;
        if (std::optional<std::string> fallback = getFallbackForDirection(d)) (*assets)[d] = *fallback;
    }
    // Replaces any eastern path the record brought itself. The path is the same as the western
    // one; the flip is made when the monster is drawn.
    auto mirror = [this](const char* to, const char* from) {
        auto found = assets->find(from);
        if (found != assets->end()) (*assets)[to] = found->second;
        else assets->erase(to);
    };
    mirror("southeast", "southwest");
    mirror("east", "west");
    mirror("northeast", "northwest");
}

std::optional<std::string> MonsterPartData::getFallbackForDirection(const std::string& direction) const {
    if (!assets) return std::nullopt;
    auto tried = FALLBACK_LOOKUP().find(direction);
    if (tried != FALLBACK_LOOKUP().end()) {
        for (const std::string& d : tried->second) {
            auto found = assets->find(d);
            if (found != assets->end()) return found->second;
        }
    }
    // Last resort when no listed direction has a picture: the alphabetically first entry of the
    // map. Only an empty map leaves a direction unfilled.
    if (assets->empty()) return std::nullopt;
    return assets->begin()->second;
}

Ref<qorkit::RefCounted> MonsterPartData::getClipForDirection(const std::string& direction) const {
    if (!assets) return {};
    auto found = assets->find(direction);
    if (found == assets->end()) return {};
    return qorkit::assets::QORAssets::getGraphic(found->second, std::string(kMonsterGraphicTag));
}

Ref<qorkit::RefCounted> MonsterPartData::getRepresentativeAsset() { return getClipForDirection("south"); }

}  // namespace kqcore::monster
