#include "qorkit/assets/QORAssetLibraryData.h"

#include "qorkit/helpers/QORParseUtils.h"

namespace qorkit::assets {

using helpers::QORParseUtils;

void QORAssetLibraryData::init(const Dynamic& json, const std::string& sourceFile_) {
    sourceFile = sourceFile_;
    const Dynamic atlasList = QORParseUtils::extractDynamicArray(json, "atlases");
    if (atlasList.isArray())
        for (const Dynamic& a : atlasList.asArray())
            atlases.push_back(display::QORAtlasData::fromSWFLiberatorJSON(a, sourceFile));
    const Dynamic shapes = QORParseUtils::extractDynamicArray(json, "shapes");
    if (shapes.isArray()) {
        for (const Dynamic& shape : shapes.asArray()) {
            const int cid = QORParseUtils::extractInt(shape, "cid");
            // Vector-image shapes are read by the vector-image reader of the asset layer; here they
            // register nothing and their atlas keys are not read.
            if (!QORParseUtils::field(shape, "vector_image").isNullOrUndefined()) continue;
            if (QORParseUtils::field(shape, "atlas_id").isNullOrUndefined()) continue;
            const int atlasId = QORParseUtils::extractInt(shape, "atlas_id");
            const int rectId = QORParseUtils::extractInt(shape, "rect_id");
            if (atlasId < 0 || atlasId >= int(atlases.size()) || !atlases[atlasId]) continue;
            const auto& rects = atlases[atlasId]->rects;
            if (rectId < 0 || rectId >= int(rects.size()) || !rects[rectId]) continue;
            _assetsByID[cid] = rects[rectId];
        }
    }
    const Dynamic clips = QORParseUtils::extractDynamicArray(json, "clips");
    if (clips.isArray()) {
        for (const Dynamic& c : clips.asArray()) {
            Ref<display::QORClipData> clip = make<display::QORClipData>(c);
            clip->library = Weak<QORAssetLibraryData>(this);
            _assetsByID[clip->cid] = clip;
            if (clip->className) assetsByClass[*clip->className] = clip;
        }
    }
}

Ref<RefCounted> QORAssetLibraryData::getAsset(int id) const {
    auto it = _assetsByID.find(id);
    return it == _assetsByID.end() ? nullptr : it->second;
}

}  // namespace qorkit::assets
