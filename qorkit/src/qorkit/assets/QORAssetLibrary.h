// A library object over clip-library data: one atlas per atlas data, and new instances of the
// library's definitions (clips, atlas regions as nodes, vector images as drawn nodes), asked for by
// character id or by class name. A disposed library answers every request with null.
#pragma once

#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/core/IDisposable.h"
#include "qorkit/display/QORAtlas.h"

#include <vector>

namespace qorkit::assets {

class QORAssetLibrary : public RefCounted, public core::IDisposable {
public:
    // Limits on making clips inside clips (deeper or further ones are left empty).
    static constexpr int MAX_CLIP_NESTING = 16;
    static constexpr int MAX_CLIPS_PER_REQUEST = 1024;

    void init(const Ref<QORAssetLibraryData>& data, display::QORAtlas::LoadTexture loadTexture = nullptr);
    void setData(const Ref<QORAssetLibraryData>& data, display::QORAtlas::LoadTexture loadTexture = nullptr);
    Ref<RefCounted> getGraphic(const std::string& className);
    Ref<RefCounted> getId(int id);
    Ref<RefCounted> getAsset(const Ref<RefCounted>& definition);
    void dispose() override;
    bool get_disposed() const override { return !data; }

    Ref<QORAssetLibraryData> data;
    std::vector<Ref<display::QORAtlas>> atlases;  // null where the data has no valid atlas
};

}  // namespace qorkit::assets
