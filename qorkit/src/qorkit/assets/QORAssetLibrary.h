// A library object over clip-library data: one atlas per atlas data, and instances of the library's
// definitions (clips, atlas regions as nodes, vector images as drawn nodes).
#pragma once

#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/display/QORAtlas.h"

#include <vector>

namespace qorkit::assets {

class QORAssetLibrary : public RefCounted {
public:
    void init(const Ref<QORAssetLibraryData>& data, display::QORAtlas::LoadTexture loadTexture = nullptr);
    // A new instance of the definition under `id`; null when nothing is registered.
    Ref<RefCounted> getId(int id);
    void dispose();
    bool get_disposed() const { return !data; }

    Ref<QORAssetLibraryData> data;
    std::vector<Ref<display::QORAtlas>> atlases;  // null where the data has no atlas
};

}  // namespace qorkit::assets
