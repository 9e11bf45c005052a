#include "qorkit/assets/QORAssetLibrary.h"

#include "qorkit/display/QORClip.h"
#include "qorkit/display/VectorImage.h"

#include <algorithm>

namespace qorkit::assets {

void QORAssetLibrary::init(const Ref<QORAssetLibraryData>& data_, display::QORAtlas::LoadTexture loadTexture) {
    setData(data_, std::move(loadTexture));
}

void QORAssetLibrary::setData(const Ref<QORAssetLibraryData>& data_, display::QORAtlas::LoadTexture loadTexture) {
    data = data_;
    atlases.clear();
    if (!data) return;
    for (const Ref<display::QORAtlasData>& a : data->atlases)
        atlases.push_back(a ? make<display::QORAtlas>(a, loadTexture) : nullptr);
}

Ref<RefCounted> QORAssetLibrary::getGraphic(const std::string& className) {
    if (!data) return nullptr;
    auto it = data->assetsByClass.find(className);
    return it == data->assetsByClass.end() ? nullptr : getAsset(it->second);
}

Ref<RefCounted> QORAssetLibrary::getId(int id) {
    if (!data) return nullptr;
    Ref<RefCounted> def = data->getAsset(id);
    return def ? getAsset(def) : nullptr;
}

Ref<RefCounted> QORAssetLibrary::getAsset(const Ref<RefCounted>& def) {
    if (!data) return nullptr;
    if (Ref<display::QORClipData> clip = cast<display::QORClipData>(def)) {
        // A clip makes its children as it is made. A library whose clips contain themselves, nest
        // without end or fan out at every level would recurse or multiply without bound, so a clip
        // is not made inside itself, nesting stops at a fixed depth, and one top-level request
        // makes a bounded number of clips; what is refused is left empty.
        static std::vector<int> making;
        static int made = 0;
        if (making.empty()) made = 0;
        if (int(making.size()) >= MAX_CLIP_NESTING || made >= MAX_CLIPS_PER_REQUEST ||
            std::find(making.begin(), making.end(), clip->cid) != making.end())
            return nullptr;
        ++made;
        making.push_back(clip->cid);
        struct Leave {
            ~Leave() { making.pop_back(); }
        } leave;
        return make<display::QORClip>(clip, Ref<QORAssetLibrary>(this));
    }
    if (Ref<display::QORAtlasRectData> rect = cast<display::QORAtlasRectData>(def)) {
        Ref<display::QORAtlasData> owner = rect->atlas.lock();
        for (std::size_t i = 0; owner && i < data->atlases.size() && i < atlases.size(); ++i)
            if (data->atlases[i] == owner && atlases[i])
                return atlases[i]->getNode(rect->offset.x, rect->offset.y, &rect->rect);
        return nullptr;
    }
    if (Ref<display::VectorImage> image = cast<display::VectorImage>(def)) {
        Ref<sys::flash::Node> node = make<sys::flash::Node>();
        node->addVectorImage(*image);
        return node;
    }
    return nullptr;
}

void QORAssetLibrary::dispose() {
    for (const Ref<display::QORAtlas>& a : atlases)
        if (a) a->dispose();
    atlases.clear();
    data = nullptr;
}

}  // namespace qorkit::assets
