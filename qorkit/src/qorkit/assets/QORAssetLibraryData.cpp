/*
 * Turns a JSON library description into definitions found by character id. unarchive() reads the
 * atlases first, because shapes refer to them by index, then the shapes and the clips, which share
 * one id map filled through addAsset(). Clips that have a class name are entered under that name
 * too.
 */
#include "qorkit/assets/QORAssetLibraryData.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/helpers/QORParseUtils.h"

namespace qorkit::assets {

using helpers::QORParseUtils;

namespace {
// A field that is present but null counts as missing.
bool present(const Dynamic& obj, const char* key) { return !QORParseUtils::field(obj, key).isNullOrUndefined(); }
}  // namespace

void QORAssetLibraryData::init(const Dynamic& json, const std::string& sourceFile_) {
    if (!json.isNullOrUndefined()) unarchive(json, sourceFile_);
}

void QORAssetLibraryData::unarchive(const Dynamic& json, const std::string& sourceFile_) {
    sourceFile = sourceFile_;
    const Dynamic atlasList = QORParseUtils::field(json, "atlases");
    // An invalid atlas still takes its place as null; leaving it out would shift the indexes that
    // atlas_id counts on.
    if (atlasList.isArray())
        for (const Dynamic& a : atlasList.asArray())
            atlases.push_back(display::QORAtlasData::fromSWFLiberatorJSON(a, sourceFile));
    const Dynamic shapes = QORParseUtils::field(json, "shapes");
    if (shapes.isArray()) {
        for (const Dynamic& shape : shapes.asArray()) {
            const int cid = QORParseUtils::extractInt(shape, "cid");
            // A vector image wins when the shape also names an atlas.
            if (present(shape, "vector_image")) {
                addAsset(cid, QORAssets::parseVectorImage(QORParseUtils::field(shape, "vector_image")));
                continue;
            }
            if (!present(shape, "atlas_id")) continue;
            const int atlasId = QORParseUtils::extractInt(shape, "atlas_id");
            const int rectId = QORParseUtils::extractInt(shape, "rect_id");
            // A shape with a bad reference is skipped and its id is not registered from it: with
            // two atlases, an atlas_id of 2 is out of range.
            if (atlasId < 0 || atlasId >= int(atlases.size()) || !atlases[atlasId]) continue;
            const auto& rects = atlases[atlasId]->rects;
            if (rectId < 0 || rectId >= int(rects.size())) continue;
            addAsset(cid, rects[rectId]);
        }
    }
    const Dynamic clips = QORParseUtils::field(json, "clips");
    if (clips.isArray()) {
        for (const Dynamic& c : clips.asArray()) {
            Ref<display::QORClipData> clip = make<display::QORClipData>(c);
            addAsset(clip->cid, clip);
            // The library's maps hold the clip strongly, so the link back must be weak; two strong
            // links would keep both alive for good.
            clip->library = Weak<QORAssetLibraryData>(this);
            if (clip->className) assetsByClass[*clip->className] = clip;
        }
    }
}

void QORAssetLibraryData::addAsset(int id, const Ref<RefCounted>& asset) {
    // A null asset changes nothing: an earlier definition under the id stays.
    if (asset) _assetsByID[id] = asset;
}

Ref<RefCounted> QORAssetLibraryData::getAsset(int id) const {
    auto it = _assetsByID.find(id);
    return it == _assetsByID.end() ? nullptr : it->second;
}

}  // namespace qorkit::assets
