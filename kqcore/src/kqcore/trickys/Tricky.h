// A tricky (sight) word as a small creature in a world: a rig from a clip library with the word
// written on its body and dressed with the parts its record names; it bobs, opens and giggles.
// Tricky words use the library "kqcore.trickys.Tricky", sight words "kqcore.sightwords.SightWord".
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

namespace qorkit::assets {
class QORAssetLibrary;
}
namespace qorkit::display {
class QORClip;
class QORClipLayer;
}  // namespace qorkit::display
namespace qorkit::sys::flash {
class Node;
}
namespace kqcore::phonics {
class WordData;
}

namespace kqcore::trickys {

class TrickyData;

class Tricky : public world::WorldObject {
public:
    static constexpr const char* TRICKY_LIBRARY = "kqcore.trickys.Tricky";
    static constexpr const char* SIGHT_WORD_LIBRARY = "kqcore.sightwords.SightWord";
    static constexpr double MIN_TEXT_SIZE = 10;

    Tricky();
    ~Tricky() override;

    // Without a library (or with none), the one of the record's family is loaded.
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<TrickyData>& data, const qorkit::Ref<qorkit::assets::QORAssetLibrary>& library);
    void init(const qorkit::Ref<TrickyData>& data);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::Ref<phonics::WordData> word;
    bool open = false;
    qorkit::Ref<TrickyData> trickyData;
    qorkit::Ref<qorkit::display::QORClip> _rig;
    qorkit::display::QORClipLayer* _textLayer = nullptr;  // held by the rig
    qorkit::Ref<qorkit::sys::flash::Node> _textMesh;

    static qorkit::Ref<qorkit::assets::QORAssetLibrary> loadTrickysAssetLibrary();
    static qorkit::Ref<qorkit::assets::QORAssetLibrary> loadSightWordAssetLibrary();
    // 20 for "different"; otherwise 44 - 3.5 per character, never below MIN_TEXT_SIZE.
    static double textSizeFor(const std::string& word);

    void setPart(const std::string& containerName, const qorkit::Ref<qorkit::RefCounted>& asset, int layerIndex = 0);
    bool set_open(bool flag);
    const qorkit::Ref<phonics::WordData>& set_word(const qorkit::Ref<phonics::WordData>& value);
    void giggle();
    void update(double dt) override;
};

}  // namespace kqcore::trickys
