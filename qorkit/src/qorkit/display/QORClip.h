// Plays one clip of a clip library: keyframes whose updates place asset instances on depth layers,
// move them with matrices, tint them with colour transforms, and carry goto and stop actions. Unlike
// a sprite it loops over its whole timeline and obeys frame actions. Instances come from the library
// object, one per layer that shows an asset at the same time, reused once off their layers.
#pragma once

#include "qorkit/core/IDisposable.h"
#include "qorkit/display/QORBaseAnimatable.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/display/QORClipLayer.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qorkit::assets {
class QORAssetLibrary;
}

namespace qorkit::display {

class QORClip : public QORBaseAnimatable, public core::IDisposable {
public:
    void init(const Ref<QORClipData>& data, const Ref<assets::QORAssetLibrary>& library);

    void update(double dt) override;
    int getNextPlaybackFrame(int frame) override;
    void buildFrame(int frame) override;
    void applyFrameData(const QORClipFrameData* frameData);
    Ref<nme::display::DisplayObject> getInstanceForCID(int cid);
    QORClipLayer* getLayer(int index) const;
    QORClip* getChildClip(const std::string& name, bool partial = false) const;
    void reset();
    // Drops the data, the instances and the layers. The library object is shared (the asset cache
    // and other clips hold it), so it is disposed only when this clip is its last holder.
    void dispose() override;
    bool get_disposed() const override { return !_assetInstances; }

    Ref<QORClipData> data;
    std::unique_ptr<std::map<int, std::vector<Ref<nme::display::DisplayObject>>>> _assetInstances;
    std::unique_ptr<std::map<int, Ref<QORClipLayer>>> _layersByDepth;
    std::optional<std::vector<Ref<QORClipLayer>>> _layers;
    // The keyframe last built whose actions run when the next frame is chosen: held, not copied, so a
    // looping clip allocates nothing.
    Ref<QORClipFrameData> _pendingActions;
    Ref<assets::QORAssetLibrary> library;
    bool disposed = false;

private:
    using QORBaseAnimatable::init;
    void _resetLayers();
};

}  // namespace qorkit::display
