// Playing a clip timeline: keyframe updates, depth layers and frame actions.
#include "qorkit/display/QORClip.h"

#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/runtime/IntMath.h"

namespace qorkit::display {

namespace {

const nme::geom::Matrix& identityMatrix() {
    static const nme::geom::Matrix m;
    return m;
}

const nme::geom::ColorTransform& identityColor() {
    static const nme::geom::ColorTransform ct;
    return ct;
}

}  // namespace

void QORClipLayer::setContent(const Ref<nme::display::DisplayObject>& value, int cid_) {
    // Clearing first detaches the old content, which leaves it without a parent and so free for
    // getInstanceForCID to hand out again.
    clear();
    if (value) {
        set_visible(true);
        addChild(value);
    }
    content = value;
    cid = cid_;
    _animatable = dynamic_cast<QORBaseAnimatable*>(value.get());
}

void QORClipLayer::clear() {
    // The content is removed only while it is still this layer's child; it may have been given
    // another parent since.
    if (content && content->get_parent() == this) removeChild(content.get());
    set_visible(false);
    cid = -1;
    _animatable = nullptr;
    content = nullptr;
}

void QORClip::init(const Ref<QORClipData>& data_, const Ref<assets::QORAssetLibrary>& library_) {
    _assetInstances = std::make_unique<std::map<int, std::vector<Ref<nme::display::DisplayObject>>>>();
    _layersByDepth = std::make_unique<std::map<int, Ref<QORClipLayer>>>();
    _layers.emplace();
    // The base init zeroes frameCount and sets the built frame to −1, so it must come before the
    // count is copied from the data and before buildFrame(0), which would otherwise see nothing to
    // do.
    QORBaseAnimatable::init();
    data = data_;
    library = library_;
    // Makes one instance of each dependency up front. An id that yields no display object gets no
    // entry, and getInstanceForCID later returns null for it.
    for (int cid : data->dependencies)
        if (auto instance = cast<nme::display::DisplayObject>(library->getId(cid))) (*_assetInstances)[cid] = {instance};
    frameCount = data->frameCount;
    animations = data->animations;
    for (int depth : data->layers) {
        Ref<QORClipLayer> layer = make<QORClipLayer>();
        (*_layersByDepth)[depth] = layer;
        _layers->push_back(layer);
        addChild(layer);
    }
    // Applies frame 0 at once so the clip has its content before any update. The first due update
    // then only uses up the pending seek, and playback moves on from the following step.
    buildFrame(0);
    play();
}

void QORClip::update(double dt) {
    // The layers are gone after dispose, so a late update does nothing.
    if (!_layers) return;
    QORBaseAnimatable::update(dt);
    for (const Ref<QORClipLayer>& layer : *_layers) layer->update(dt);
}

int QORClip::getNextPlaybackFrame(int frame) {
    // A frame's actions run when playback is about to leave it, not when it is built. A stop alone
    // keeps the current frame, and of several jumps the last one wins. They are dropped once run,
    // so a later play() can move past a stop.
    if (_pendingActions && _pendingActions->actions) {
        int result = frame;
        for (const QORClipAction& a : *_pendingActions->actions) {
            if (a.kind == QORClipAction::Kind::Stop) stop();
            else result = a.frame;
        }
        _pendingActions = nullptr;
        return result;
    }
    const int next = iadd(frame, 1);
    // Plain playback loops, unlike the base: with 10 frames, 9 is followed by 0. Named ranges are
    // not consulted here.
    return next >= frameCount ? 0 : next;
}

void QORClip::_resetLayers() {
    for (const Ref<QORClipLayer>& layer : *_layers) {
        layer->setTransform(identityMatrix());
        layer->setColorTransform(identityColor());
        layer->clear();
    }
}

void QORClip::buildFrame(int frame) {
    if (!data || frame == _builtFrame) return;
    // Keyframes hold changes, not full states, so going backwards means starting over: from 8 to
    // 3, the layers are reset and the keyframes from 0 to 3 are applied again.
    if (frame < _builtFrame) {
        _builtFrame = -1;
        _resetLayers();
    }
    // Only keyframes change anything, so walk those between the built frame and the target.
    for (auto it = data->frames.upper_bound(_builtFrame); it != data->frames.end() && it->first <= frame; ++it)
        applyFrameData(it->second.get());
    // Only the target frame's own actions become pending. Jumping from 2 to 9 applies the layer
    // changes of a keyframe at 5 but not its actions.
    auto own = data->frames.find(frame);
    if (own != data->frames.end()) _pendingActions = own->second;
    QORBaseAnimatable::buildFrame(frame);
}

void QORClip::applyFrameData(const QORClipFrameData* frameData) {
    if (!frameData) return;
    // A keyframe without a label keeps the current range, so get_currentAnimation goes on naming
    // the last label applied; a label missing from animations clears it.
    if (frameData->label) {
        auto it = animations->find(*frameData->label);
        _currentAnimationData = it == animations->end() ? nullptr : it->second;
    }
    for (const Ref<QORClipFrameUpdateData>& u : frameData->updates) {
        auto it = _layersByDepth->find(u->layer);
        if (it == _layersByDepth->end()) continue;
        QORClipLayer& layer = *it->second;
        if (u->transform) layer.setTransform(*u->transform);
        if (u->colorTransform) layer.setColorTransform(*u->colorTransform);
        // An id of 0 means no change of content and −1 empties the layer. Skipping an equal id
        // keeps the same instance in place, so a nested clip plays on when its layer is merely
        // moved or tinted.
        if (u->cid == 0 || u->cid == layer.cid) continue;
        if (u->cid == -1) {
            layer.clear();
            continue;
        }
        if (Ref<nme::display::DisplayObject> instance = getInstanceForCID(u->cid)) layer.setContent(instance, u->cid);
    }
}

// An instance without a parent is free to reuse. If the same id is already shown on another layer,
// a further instance is made and kept for later, since one object cannot sit under two parents.
Ref<nme::display::DisplayObject> QORClip::getInstanceForCID(int cid) {
    auto it = _assetInstances->find(cid);
    if (it == _assetInstances->end()) return nullptr;
    for (const Ref<nme::display::DisplayObject>& instance : it->second)
        if (!instance->get_parent()) return instance;
    Ref<nme::display::DisplayObject> made = cast<nme::display::DisplayObject>(library->getId(cid));
    if (made) it->second.push_back(made);
    return made;
}

// The index is the position in the clip's layer list, not the depth key that frame updates use.
QORClipLayer* QORClip::getLayer(int index) const {
    if (!_layers || index < 0 || index >= int(_layers->size())) return nullptr;
    return (*_layers)[index].get();
}

// Searches depth first: each child is tested by the class name in its library data, then its own
// children are searched before the next layer. With partial set, "Hero" also matches "HeroPanel".
// If the library data is gone, no name can match and the result is null.
QORClip* QORClip::getChildClip(const std::string& name, bool partial) const {
    if (!_layers || !data) return nullptr;
    Ref<assets::QORAssetLibraryData> lib = data->library.lock();
    for (const Ref<QORClipLayer>& layer : *_layers) {
        auto* child = dynamic_cast<QORClip*>(layer->content.get());
        if (layer->cid < 0 || !child) continue;
        if (lib) {
            Ref<QORClipData> childData = cast<QORClipData>(lib->getAsset(layer->cid));
            if (childData && childData->className) {
                const std::string& cls = *childData->className;
                if (partial ? cls.find(name) != std::string::npos : cls == name) return child;
            }
        }
        if (QORClip* found = child->getChildClip(name, partial)) return found;
    }
    return nullptr;
}

void QORClip::reset() {
    // With no frame counted as built, the next build replays the keyframes from the first one.
    _builtFrame = -1;
    if (_layers) _resetLayers();
}

void QORClip::dispose() {
    disposed = true;
    // The library is disposed only when this clip is its last holder, so other clips sharing it
    // keep working.
    if (library && library->refCount() == 1) library->dispose();
    library = nullptr;
    data = nullptr;
    _pendingActions = nullptr;
    _assetInstances.reset();
    _layersByDepth.reset();
    if (_layers)
        for (const Ref<QORClipLayer>& layer : *_layers) layer->clear();
    // Emptying this is what makes update, reset, getLayer and getChildClip return early from now
    // on.
    _layers.reset();
}

}  // namespace qorkit::display
