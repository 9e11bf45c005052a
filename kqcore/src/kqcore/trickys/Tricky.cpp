/*
 * Builds the creature in init and animates it afterwards. The record picks the family, the family
 * picks the library and the rig, and the rig's named containers receive the lettering and the body
 * parts through their layers. Each stage depends on the one before, so init stops early when the
 * record, the rig or the word container is missing. Later calls work on the rig and the visual
 * that init left behind.
 */
#include "kqcore/trickys/Tricky.h"

#include "kqcore/Content.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/trickys/TrickyData.h"

#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::trickys {

using qorkit::Ref;
using qorkit::assets::QORAssetLibrary;
using qorkit::assets::QORAssets;

namespace {

// One body part: the record's field, its container and layer in each family.
struct PartSlot {
    // Returned as an optional so that required and optional fields fit one table; a plain function
    // pointer, so the lambdas below cannot capture anything.
    std::optional<std::string> (*field)(const TrickyData&);
    const char* sightContainer;
    int sightLayer;
    const char* trickyContainer;  // null: not used by tricky words
    int trickyLayer;
};

}  // namespace

Tricky::Tricky() = default;
// Defined here, where the includes complete the record, word and clip types that the header only
// declares.
Tricky::~Tricky() = default;

Ref<QORAssetLibrary> Tricky::loadTrickysAssetLibrary() { return QORAssets::getLibrary(TRICKY_LIBRARY); }

Ref<QORAssetLibrary> Tricky::loadSightWordAssetLibrary() { return QORAssets::getLibrary(SIGHT_WORD_LIBRARY); }

double Tricky::textSizeFor(const std::string& text) {
    if (text == "different") return 20;
    // The shrinking rule reaches zero at 13 characters; long words keep a readable size instead.
    return std::max(MIN_TEXT_SIZE, 44 - 3.5 * static_cast<double>(qorkit::Utf8::length(text)));
}

void Tricky::init(const Ref<TrickyData>& data) { init(data, nullptr); }

void Tricky::init(const Ref<TrickyData>& data, const Ref<QORAssetLibrary>& givenLibrary) {
    open = false;
    WorldObject::init(Ref<qorkit::RefCounted>());
    trickyData = data;
    word = data ? data->word : nullptr;
    if (!data) return;
    const bool sighty = data->isSighty;
    // A given library wins, but the rig is still looked up in it under the family's name, so it
    // has to hold that graphic.
    Ref<QORAssetLibrary> library = givenLibrary ? givenLibrary : sighty ? loadSightWordAssetLibrary() : loadTrickysAssetLibrary();
    const char* family = sighty ? SIGHT_WORD_LIBRARY : TRICKY_LIBRARY;
    _rig = library ? qorkit::cast<qorkit::display::QORClip>(library->getGraphic(family)) : nullptr;
    if (!_rig) return;
    visual->setAsset(_rig);
    qorkit::display::QORClip* container =
        _rig->getChildClip(sighty ? "kqcore.sightwords.ContainerWord" : "kqcore.trickys.ContainerWord");
    // Without the word container the rig stays on show, but gets neither lettering nor parts.
    if (!container) return;

    const std::string text = word ? word->word : std::string();
    const double size = textSizeFor(text);
    if (auto font = Content::primaryFont()) {
        _textMesh = qorkit::text::QORTextUtils::textMeshForString(*font, word ? word->formattedWord : "", size, 100, 2);
        _textMesh->set_x(-50);
        // The upward shift grows with the letters: -36.85 for size 33.5, -11 for size 10.
        _textMesh->set_y(-1.1 * size);
        _textMesh->setColor(0xFF000000);
    }
    _textLayer = container->getLayer(0);
    if (_textLayer && _textMesh) _textLayer->setContent(_textMesh);

    // Each row has a container and layer of its own within a family. In the sight-word upper
    // container, hat, upper, mouth and eyes take layers 0 to 3; tricky words use three containers,
    // each at layer 0.
    static const PartSlot slots[] = {
        {[](const TrickyData& d) -> std::optional<std::string> { return d.upper; },
         "kqcore.sightwords.ContainerUpper", 1, "kqcore.trickys.ContainerUpper", 0},
        {[](const TrickyData& d) -> std::optional<std::string> { return d.lower; },
         "kqcore.sightwords.ContainerLower", 1, "kqcore.trickys.ContainerLower", 0},
        {[](const TrickyData& d) -> std::optional<std::string> { return d.wings; },
         "kqcore.sightwords.ContainerWings", 0, "kqcore.trickys.ContainerWings", 0},
        {[](const TrickyData& d) { return d.eyes; }, "kqcore.sightwords.ContainerUpper", 3, nullptr, 0},
        {[](const TrickyData& d) { return d.mouth; }, "kqcore.sightwords.ContainerUpper", 2, nullptr, 0},
        {[](const TrickyData& d) { return d.under; }, "kqcore.sightwords.ContainerLower", 0, nullptr, 0},
        {[](const TrickyData& d) { return d.hat; }, "kqcore.sightwords.ContainerUpper", 0, nullptr, 0},
    };
    for (const auto& slot : slots) {
        const auto name = slot.field(*data);
        if (!name) continue;
        // Eyes, mouth, under and hat named by a record that is not sighty are ignored.
        if (!sighty && !slot.trickyContainer) continue;
        setPart(sighty ? slot.sightContainer : slot.trickyContainer, library->getGraphic(*name),
                sighty ? slot.sightLayer : slot.trickyLayer);
    }
}

// Does nothing if the asset is no display object, or if the rig, container or layer is missing, so
// a missing drawing leaves the rest of the creature intact.
void Tricky::setPart(const std::string& containerName, const Ref<qorkit::RefCounted>& asset, int layerIndex) {
    auto part = qorkit::cast<nme::display::DisplayObject>(asset);
    if (!part || !_rig) return;
    qorkit::display::QORClip* container = _rig->getChildClip(containerName);
    if (!container) return;
    if (qorkit::display::QORClipLayer* layer = container->getLayer(layerIndex)) layer->setContent(part);
}

bool Tricky::set_open(bool flag) {
    // Compared before open is overwritten, so repeating the same state does not restart the
    // animation. Without a rig the state is still recorded.
    if (_rig && flag != open) _rig->play(flag ? "open" : "idle");
    open = flag;
    return flag;
}

const Ref<phonics::WordData>& Tricky::set_word(const Ref<phonics::WordData>& value) { return word = value; }

void Tricky::giggle() {
    qorkit::audio::QORAudio::play(QORAssets::getSound(std::string("kqcore/assets/sfx/sfx_giggle.wav"),
                                                      std::string("level_cache")),
                                  1.0);
}

void Tricky::update(double dt) {
    WorldObject::update(dt);
    const double t = qorkit::Clock::current().timerStamp();
    // Takes the clock rather than summing dt, and sets the position outright, so the bob cannot
    // drift. It swings between -10 and 10, once per unit of the clock: 10 at t = 0.25, 0 at t =
    // 0.5.
    if (visual) visual->setPosition(0, 10 * std::sin(2 * std::numbers::pi * t));
}

}  // namespace kqcore::trickys
