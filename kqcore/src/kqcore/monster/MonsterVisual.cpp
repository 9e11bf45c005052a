/*
 * Builds a rig clip for a facing and puts the pictures of the monster's parts into its named
 * layers. Whole records and single part changes end in the same routine, setPartForClip, which
 * fills or empties the layers of one slot. The visual keeps its rig, record and facing together
 * after init, and playback calls are passed on to the rig. Without a rig the calls do no drawing,
 * so a missing clip shows as nothing unless requireLibrary was run to report it.
 */
#include "kqcore/monster/MonsterVisual.h"

#include "kqcore/CoreConsts.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/runtime/Error.h"

#include <set>

namespace kqcore::monster {

using qorkit::Ref;
using qorkit::display::QORClip;

namespace {
const char* const kMonsterTag = "MONSTER";
}

// The order within a list matters, as the second layer is the flipped one. Slots may share layers:
// "arm" and "arm left" both use ContainerArmL, so the one set last shows there, and removing
// either empties that layer for both.
const std::map<std::string, std::vector<std::string>>& MonsterVisual::CONTAINER_NAMES() {
    static const std::map<std::string, std::vector<std::string>> names{
        {"face", {"ContainerFace"}},
        {"bodyupper", {"ContainerBodyUpper"}},
        {"bodylower", {"ContainerBodyLower"}},
        {"arm left", {"ContainerArmL"}},
        {"arm right", {"ContainerArmR"}},
        {"arm", {"ContainerArmL", "ContainerArmR"}},
        {"leg left", {"ContainerLegL"}},
        {"leg right", {"ContainerLegR"}},
        {"leg", {"ContainerLegL", "ContainerLegR"}},
        {"top of head", {"placementMarkerTopOfHead"}},
        {"left of face", {"placementMarkerLeftOfFace"}},
        {"right of face", {"placementMarkerRightOfFace"}},
        {"headsides", {"placementMarkerLeftOfFace", "placementMarkerRightOfFace"}},
        {"left top", {"placementMarkerLeftTop"}},
        {"right top", {"placementMarkerRightTop"}},
        {"topsides", {"placementMarkerLeftTop", "placementMarkerRightTop"}},
        {"body centre", {"placementMarkerBodyCentre"}},
        {"under face", {"placementMarkerUnderFace"}},
        {"bottom centre", {"placementMarkerBottomMiddle"}},
        {"head centre", {"placementMarkerHeadCentre"}},
        {"body back centre", {"placementMarkerBodyBackCentre"}},
    };
    return names;
}

// Run this after the part records are loaded, since only pictures of records in the registry are
// checked. It stops at the first thing missing.
void MonsterVisual::requireLibrary() {
    auto lacking = [](const std::string& what) {
        return qorkit::Error(std::string("Unusable monster library ") + LIBRARY + ": no " + what);
    };
    // Facings 5 to 7 mirror the rigs of 3 to 1.
    for (int facing = 0; facing <= 4; ++facing) {
        const std::string name = getMonsterClipNameForFacing(facing).value_or("");
        // Null data gives a bare rig, enough to check its layers without depending on a part.
        const Ref<QORClip> rig = createClipForMonster(nullptr, facing);
        if (!rig) throw lacking("clip " + name);
        for (const auto& [slot, layers] : CONTAINER_NAMES())
            for (const std::string& layer : layers)
                if (!rig->getChildClip(layer)) throw lacking("layer " + layer + " in clip " + name);
    }
    std::set<std::string> found;
    for (const auto& [slot, parts] : MonsterPartData::MONSTER_PARTS_BY_PART())
        for (const Ref<MonsterPartData>& part : parts) {
            if (!part->assets) continue;
            for (const auto& [direction, picture] : *part->assets) {
                // Many directions and parts can name the same picture, so each path found is
                // remembered and looked up once.
                if (found.count(picture)) continue;
                if (!qorkit::assets::QORAssets::getGraphic(picture, std::string(kMonsterTag)))
                    throw lacking("picture " + picture + " of part " + part->id.value_or(""));
                found.insert(picture);
            }
        }
}

MonsterVisual::MonsterVisual() = default;

MonsterVisual::~MonsterVisual() = default;

void MonsterVisual::init(const Ref<MonsterData>& data, int facing) {
    QORBaseAnimatable::init();
    _facing = facing;
    _data = data;
    _rig = createClipForMonster(data, facing, nullptr, std::string(kMonsterTag));
    if (_rig) addChild(_rig);
}

// Facings run clockwise or anticlockwise through eight steps with five rigs: 6 gives the "W" clip
// just as 2 does, and the caller flips it. A facing outside 0 to 7 has no name.
std::optional<std::string> MonsterVisual::getMonsterClipNameForFacing(int facing) {
    static const char* const suffixes[] = {"N", "NW", "W", "SW", "S", "SW", "W", "NW"};
    if (facing < 0 || facing > 7) return std::nullopt;
    return std::string("kq.monster.gfx.MCMonster") + suffixes[facing];
}

// A loader, when given, replaces the asset store for the rig only; part pictures still come from
// the store. The result is null when the graphic is missing or is not a clip.
Ref<QORClip> MonsterVisual::createClipForMonster(const Ref<MonsterData>& data, int facing, const Loader& loader,
                                                 const std::optional<std::string>& tag) {
    const std::string useTag = tag.value_or(kMonsterTag);
    const std::optional<std::string> name = getMonsterClipNameForFacing(facing);
    Ref<qorkit::RefCounted> graphic;
    if (loader) {
        if (name) graphic = loader(*name, useTag);
    } else {
        graphic = qorkit::assets::QORAssets::getGraphic(name, useTag);
    }
    Ref<QORClip> clip = qorkit::cast<QORClip>(graphic);
    if (!clip) return {};
    // The whole rig is flipped, parts included, which is why the eastern directions can use the
    // western pictures unchanged.
    if (facing >= 5 && facing <= 7) clip->set_scaleX(-1);
    setDataForClip(clip.get(), facing, data.get());
    clip->play(std::string("standing"));
    // Builds the standing pose's first frame before the clip is first drawn.
    clip->update(1);
    return clip;
}

void MonsterVisual::setDataForClip(QORClip* clip, int facing, const MonsterData* data) {
    // Every slot is emptied before any part is placed. Clearing and placing slot by slot would let
    // a later empty slot wipe a layer it shares with a part already set.
    for (const auto& [slot, layers] : CONTAINER_NAMES()) setPartForClip(clip, facing, slot, nullptr);
    if (!data) return;
    for (const auto& [slot, part] : data->parts) setPartForClip(clip, facing, part->part.value_or(""), part.get());
}

// A null part empties the slot's layers. A slot name that is not in the table is ignored, and so
// is a layer that the rig lacks.
void MonsterVisual::setPartForClip(QORClip* clip, int facing, const std::string& slot, const MonsterPartData* part) {
    if (!clip) return;
    auto layers = CONTAINER_NAMES().find(slot);
    if (layers == CONTAINER_NAMES().end()) return;
    // Zero means the picture keeps the frame it came with; this holds for parts with separate
    // pictures per direction and for facings not in the table.
    int frame = 0;
    if (part && part->directionsAreFrames) {
        auto asset = CoreConsts::FULL_FACING_TO_ASSET_FACING().find(facing);
        if (asset != CoreConsts::FULL_FACING_TO_ASSET_FACING().end()) frame = asset->second;
    }
    auto direction = CoreConsts::FACING_TO_DIRECTION().find(facing);
    for (std::size_t i = 0; i < layers->second.size(); ++i) {
        QORClip* container = clip->getChildClip(layers->second[i]);
        if (!container) continue;
        // Starts out null for each layer, so a part without a picture for this direction empties
        // the layer rather than leaving the former picture in it.
        Ref<qorkit::sys::flash::Node> graphic;
        if (part && direction != CoreConsts::FACING_TO_DIRECTION().end()) {
            graphic = qorkit::cast<qorkit::sys::flash::Node>(part->getClipForDirection(direction->second));
            if (graphic) {
                if (frame > 0)
                    if (auto* partClip = dynamic_cast<QORClip*>(graphic.get())) partClip->set_frame(frame);
                // For "arm" the left layer has index 0 and scale 1, the right layer index 1 and
                // scale -1. On facings 5 to 7 the rig's own -1 multiplies this, so the right arm's
                // picture ends up unflipped.
                graphic->set_scaleX(i % 2 ? -1 : 1);
            }
        }
        qorkit::display::QORClipLayer* layer = container->getLayer(0);
        if (!layer) continue;
        if (graphic) {
            layer->setContent(graphic);
            layer->set_visible(true);
        } else {
            // Hidden as well as cleared; the branch above must therefore make the layer visible
            // again when a part returns.
            layer->clear();
            layer->set_visible(false);
        }
    }
}

// Redraws into the existing rig, so the facing stays the same. Null data leaves the rig bare.
const Ref<MonsterData>& MonsterVisual::set_data(const Ref<MonsterData>& data) {
    _data = data;
    setDataForClip(_rig.get(), _facing, data.get());
    return _data;
}

void MonsterVisual::setPart(const std::string& slot, const MonsterPartData* part) {
    setPartForClip(_rig.get(), _facing, slot, part);
}

// Takes the slot from the part itself, whereas setPart lets the caller name it, for example to
// show a part on one side only.
void MonsterVisual::addPart(const MonsterPartData* part) {
    if (part) setPartForClip(_rig.get(), _facing, part->part.value_or(""), part);
}

void MonsterVisual::removePart(const std::string& slot) { setPartForClip(_rig.get(), _facing, slot, nullptr); }

std::optional<std::string> MonsterVisual::get_currentAnimation() const {
    return _rig ? _rig->get_currentAnimation() : std::nullopt;
}

void MonsterVisual::update(double dt) {
    QORBaseAnimatable::update(dt);
    if (_rig) _rig->update(dt);
}

void MonsterVisual::play(const std::optional<std::string>& name) {
    if (_rig) _rig->play(name);
}

// Both are stopped because this node and its rig each keep their own playback.
void MonsterVisual::stop() {
    QORBaseAnimatable::stop();
    if (_rig) _rig->stop();
}

}  // namespace kqcore::monster
