// The visual component: asset, node, transform, bounds, hit tests and render-list membership.
#include "qorkit/display/QORVisual.h"

#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/core/IDisposable.h"
#include "qorkit/core/QORColor.h"
#include "qorkit/display/IAnimatable.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <algorithm>

namespace qorkit::display {

using core::QORColor;
using geom::QORTransform;
using geom::QORVector2D;
using sys::flash::Bitmap;

namespace {

// What tweens and scripts animate on a visual by name.
const PropertyTable& visualProperties() {
    // Built on the first call and shared by later ones. Writes by name go through the setters, so
    // they clamp alpha, end transform sharing and request sorting just as direct calls do.
    static const PropertyTable table = [] {
        PropertyTable t;
        t.add("alpha", &QORVisual::get_alpha, &QORVisual::set_alpha)
            .add("rotation", &QORVisual::get_rotation, &QORVisual::set_rotation)
            .add("scaleFactor", &QORVisual::get_scaleFactor, &QORVisual::set_scaleFactor)
            .add("frame", &QORVisual::get_frame, &QORVisual::set_frame)
            .add("zIndex", &QORVisual::get_zIndex, &QORVisual::set_zIndex);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORVisual>("qorkit.display.QORVisual", "qorkit.components.QORComponent")
                          .factory()
                          .properties(visualProperties()));

}  // namespace

// One scratch vector serves every visual, so a result held in it lasts only until the next use.
QORVector2D& QORVisual::_tempVector() {
    static Ref<QORVector2D> v = make<QORVector2D>();
    if (!v) v = make<QORVector2D>();
    return *v;
}

// The transform is created here because the setters and bounds methods dereference it without a
// null check.
void QORVisual::init() {
    _transform = make<QORTransform>();
    priority = PRIORITY;
    components::QORComponent::init();
}

void QORVisual::init(const Ref<RefCounted>& value) {
    init();
    if (value) setAsset(value);
}

// Sharing takes effect only while the own transform has a parent; until then the own transform is
// used even with the flag set.
QORTransform& QORVisual::get_currentTransform() const {
    if (shareOwnerTransform && _transform->parent) return *_transform->parent;
    return *_transform;
}

// Swaps the asset and derives the node, the animation interface and the bounds from it. The old
// asset and node are held in local references so that the old node is still alive when the render
// list swaps it out at the end.
const Ref<RefCounted>& QORVisual::setAsset(const Ref<RefCounted>& value) {
    if (value == asset) return asset;
    const Ref<RefCounted> oldAsset = asset;
    const Ref<sys::flash::Node> oldNode = node;
    asset = value;
    if (Ref<Bitmap> bitmap = cast<Bitmap>(value)) {
        // Going from one bitmap to another reuses the node and only redraws it, so the node
        // pointer stays the same and the render list needs no swap.
        if (oldNode && cast<Bitmap>(oldAsset)) {
            node = oldNode;
            node->clearGeom();
        } else {
            node = make<sys::flash::Node>();
        }
        node->addTexturedQuad(0, 0, bitmap->get_width(), bitmap->get_height(), bitmap.get());
    } else if (Ref<sys::flash::Node> n = cast<sys::flash::Node>(value)) {
        node = n;
    } else {
        // Null, or an object that is neither a bitmap nor a node, leaves nothing to draw, though
        // `asset` still holds the value.
        node = nullptr;
        assetBounds.set(0, 0, 0, 0);
        bounds.set(0, 0, 0, 0);
    }
    _animatable = dynamic_cast<IAnimatable*>(node.get());
    if (node) {
        node->getGeomBounds(assetBounds);
        // The anchor code is applied again because its point depends on the new asset's size, so
        // the bounds must be read first. This also refreshes the visual bounds.
        set_anchor(anchor);
        // A new node has to take over the visual's enabled state and tint, which are kept here
        // rather than in the node.
        set_enabled(enabled);
        if (_color != 0) node->setColor(_color);
        nameNode();
    }
    if (node != oldNode && world && world->renderList) world->renderList->swapNodes(oldNode.get(), node.get());
    return asset;
}

std::string QORVisual::nodeName() const { return owner ? owner->name : std::string(); }

void QORVisual::nameNode() {
    if (!node) return;
    std::string name = nodeName();
    if (!name.empty()) node->set_name(name);
}

// An asset that is itself the node is disposed once, not twice. The references are dropped last,
// through setAsset, which also takes the node off the render list.
void QORVisual::disposeAsset() {
    if (!asset) return;
    if (auto* d = dynamic_cast<core::IDisposable*>(asset.get())) d->dispose();
    if (node && node.get() != asset.get())
        if (auto* d = dynamic_cast<core::IDisposable*>(node.get())) d->dispose();
    setAsset(nullptr);
}

// While sharing, this writes to the owner's transform, so the anchor lands on the transform that
// places the visual.
void QORVisual::_setAnchorPoint(double x, double y) {
    QORTransform& t = get_currentTransform();
    t.setAnchor(x, y);
    t.dirty = true;
}

// Codes 1 to 4 are the corners, 5 to 8 the edge midpoints and 9 the centre of the asset bounds.
// With bounds at (10, 20) sized 100 by 50, code 9 gives (60, 45). Code 0 is the local origin,
// which need not be a corner of the bounds. Without an asset only the code is stored, and setAsset
// applies it later.
int QORVisual::set_anchor(int code) {
    anchor = code;
    if (!asset) return code;
    const double x = assetBounds.x, y = assetBounds.y, w = assetBounds.width, h = assetBounds.height;
    struct Point {
        double px, py;  // fraction of the size, or the origin for code 0
    };
    static constexpr Point kTable[] = {{0, 0},   {0, 0}, {1, 0},   {0, 1},   {1, 1},
                                       {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}, {0.5, 0.5}};
    if (code == 0) _setAnchorPoint(0, 0);
    else if (code >= 1 && code <= 9) _setAnchorPoint(x + w * kTable[code].px, y + h * kTable[code].py);
    updateVisualBounds();
    return code;
}

// Takes fractions of the asset size, so (0.5, 0.5) is the centre. Storing the custom code makes a
// later setAsset keep this point instead of computing one for the new size.
QORVisual& QORVisual::setAnchor(double px, double py) {
    _setAnchorPoint(assetBounds.x + assetBounds.width * px, assetBounds.y + assetBounds.height * py);
    anchor = ANCHOR_CUSTOM;
    if (asset) updateVisualBounds();
    return *this;
}

QORVisual& QORVisual::setCustomAnchor(double ax, double ay) {
    _setAnchorPoint(ax, ay);
    anchor = ANCHOR_CUSTOM;
    if (asset) updateVisualBounds();
    return *this;
}

// Sets the point outright and leaves the anchor code alone, so a later setAsset with a code from 0
// to 9 computes the point afresh.
void QORVisual::offsetByProportionOfAssetSize(double px, double py) {
    _setAnchorPoint(assetBounds.x + assetBounds.width * px, assetBounds.y + assetBounds.height * py);
}

// Moves the anchor to whichever transform is now in use and zeroes it on the other, so the offset
// is not applied twice. Both are marked dirty because both have changed.
bool QORVisual::set_shareOwnerTransform(bool v) {
    if (v == shareOwnerTransform) return v;
    // Without an owner there is no transform to share: the flag is kept and bounds use the own one.
    shareOwnerTransform = v;
    if (QORTransform* p = _transform->parent) {
        QORTransform& t = *_transform;
        if (v) {
            p->setAnchor(t.anchor->x, t.anchor->y);
            t.setAnchor(0, 0);
        } else {
            t.setAnchor(p->anchor->x, p->anchor->y);
            p->setAnchor(0, 0);
        }
        p->dirty = true;
        t.dirty = true;
    }
    updateVisualBounds();
    return v;
}

// Gives the anchor back from the owner's transform to the visual's own. The setters call it before
// they write, since a value of the visual's own cannot be expressed through the owner's transform.
void QORVisual::_stopSharing() {
    if (!shareOwnerTransform) return;
    shareOwnerTransform = false;
    if (QORTransform* p = _transform->parent) {
        _transform->setAnchor(p->anchor->x, p->anchor->y);
        p->setAnchor(0, 0);
        p->dirty = true;
        _transform->dirty = true;
    }
    updateVisualBounds();
}

QORVisual& QORVisual::setPosition(double x, double y) {
    _stopSharing();
    _transform->setPosition(x, y);
    _transform->dirty = true;
    updateVisualBounds();
    return *this;
}

QORVisual& QORVisual::setScale(double x, double y) {
    _stopSharing();
    _transform->setScale(x, y);
    _transform->dirty = true;
    updateVisualBounds();
    return *this;
}

double QORVisual::set_rotation(double r) {
    _stopSharing();
    _transform->set_rotation(r);
    updateVisualBounds();
    return r;
}

double QORVisual::set_alpha(double a) {
    _stopSharing();
    // Values outside 0 to 1 are clamped before they are stored, so a tween that overshoots to 1.2
    // stores 1.
    return _transform->set_alpha(std::clamp(a, 0.0, 1.0));
}

bool QORVisual::set_flipHorizontal(bool v) {
    _stopSharing();
    return _transform->set_flipHorizontal(v);
}

bool QORVisual::set_flipVertical(bool v) {
    _stopSharing();
    return _transform->set_flipVertical(v);
}

int QORVisual::set_zIndex(int z) {
    // An unchanged value returns before sharing is stopped, so writing the same zIndex again
    // neither ends sharing nor triggers a sort.
    if (z == _transform->zIndex) return z;
    _stopSharing();
    _transform->set_zIndex(z);
    if (world && world->renderList) world->renderList->needsSort();
    return z;
}

// Turns a target size into a scale of the unscaled asset. For a 200 by 100 asset, asking for 100
// by 100 scales by 0.5 and 1; with the aspect ratio kept, the smaller factor is used for both and
// the result is 100 by 50. An asset without area gets scale 1, which avoids a division by zero.
QORVisual& QORVisual::setSize(double width, double height, bool keepAspectRatio) {
    if (assetBounds.width > 0 && assetBounds.height > 0) {
        double sx = width / assetBounds.width, sy = height / assetBounds.height;
        if (keepAspectRatio) sx = sy = std::min(sx, sy);
        return setScale(sx, sy);
    }
    return setScale(1, 1);
}

void QORVisual::_applyColor() {
    if (node) node->setColor(_color);
}

QORVisual& QORVisual::setColor(double r, double g, double b, double a) {
    _color = QORColor::fromRGBAf(r, g, b, a);
    _applyColor();
    return *this;
}

void QORVisual::setColorHSV(double h, double s, double v, double a) {
    const uint32_t c = QORColor::fromHSV(h, s, v, a);
    // The colour channels are unpacked from the HSV result, while alpha is passed on from the
    // argument directly.
    _color = QORColor::fromRGBAf(QORColor::get_r(c) / 255.0, QORColor::get_g(c) / 255.0, QORColor::get_b(c) / 255.0, a);
    _applyColor();
}

void QORVisual::setColorInt24(uint32_t rgb, double a) {
    _color = QORColor::fromRGBAf(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a);
    _applyColor();
}

// Tests in the asset's local space, so position, scale and rotation are undone first. The left and
// top edges count as inside and the right and bottom ones do not: a width of 100 from 0 accepts
// 99.9 but not 100.
bool QORVisual::hitTest(const QORVector2D& point, bool pixelTest) {
    if (!asset) return false;
    QORVector2D& local = _transform->worldToLocal(point, _tempVector());
    if (pixelTest) return pixelHitTest(local);
    return local.x >= assetBounds.x && local.x < assetBounds.x + assetBounds.width && local.y >= assetBounds.y &&
           local.y < assetBounds.y + assetBounds.height;
}

// Expects a local point, not a world one, and drops its fraction to get a pixel index. An asset
// that is not a bitmap has no pixels to read here, so being inside the bounds counts as a hit.
bool QORVisual::pixelHitTest(const QORVector2D& point) const {
    const int ix = static_cast<int>(point.x), iy = static_cast<int>(point.y);
    if (!(ix >= assetBounds.x && ix < assetBounds.x + assetBounds.width && iy >= assetBounds.y &&
          iy < assetBounds.y + assetBounds.height))
        return false;
    // Any alpha above zero counts, so faint edge pixels are hit as well.
    if (Bitmap* b = dynamic_cast<Bitmap*>(asset.get())) return (b->getPixel32(ix, iy) >> 24) != 0;
    return asset != nullptr;
}

// Outside the bounds or without an asset the answer is 0, fully transparent; inside an asset that
// is not a bitmap it is opaque black.
uint32_t QORVisual::getPixel(int px, int py) const {
    if (!asset || !(px >= assetBounds.x && px < assetBounds.x + assetBounds.width && py >= assetBounds.y &&
                    py < assetBounds.y + assetBounds.height))
        return 0;
    if (Bitmap* b = dynamic_cast<Bitmap*>(asset.get())) return b->getPixel32(px, py);
    return 0xFF000000;
}

void QORVisual::play(const std::string& name) {
    if (_animatable) _animatable->play(name);
}

void QORVisual::play() {
    if (_animatable) _animatable->play();
}

void QORVisual::stop() {
    if (_animatable) _animatable->stop();
}

int QORVisual::set_frame(int f) { return _animatable ? _animatable->set_frame(f) : f; }

int QORVisual::get_frame() const { return _animatable ? _animatable->get_frame() : 0; }

std::optional<std::string> QORVisual::get_currentAnimation() const {
    return _animatable ? _animatable->get_currentAnimation() : std::nullopt;
}

bool QORVisual::get_playing() const { return _animatable && _animatable->get_playing(); }

void QORVisual::updateAssetBounds() {
    if (node) node->getGeomBounds(assetBounds);
}

void QORVisual::updateVisualBounds() {
    if (shareOwnerTransform && _transform->parent) {
        // While sharing, the bounds are just the asset bounds shifted by the owner's anchor: a 100
        // by 50 asset at the origin with anchor (50, 25) gives (-50, -25) with the same size.
        const QORVector2D& a = *_transform->parent->anchor;
        bounds.set(assetBounds.x - a.x, assetBounds.y - a.y, assetBounds.width, assetBounds.height);
    } else {
        _transform->getBoundsOfTransfomedRect(assetBounds, bounds);
    }
}

void QORVisual::updateBounds() {
    // The asset bounds come first because the visual bounds are computed from them.
    updateAssetBounds();
    updateVisualBounds();
}

QORVector2D& QORVisual::convertLocalToWorld(const QORVector2D& p, QORVector2D& out) {
    return _transform->localToWorld(p, out);
}

Ref<QORVector2D> QORVisual::convertLocalToWorld(const QORVector2D& p) {
    Ref<QORVector2D> out = make<QORVector2D>();
    convertLocalToWorld(p, *out);
    return out;
}

QORVector2D& QORVisual::convertWorldToLocal(const QORVector2D& p, QORVector2D& out) {
    return _transform->worldToLocal(p, out);
}

Ref<QORVector2D> QORVisual::convertWorldToLocal(const QORVector2D& p) {
    Ref<QORVector2D> out = make<QORVector2D>();
    convertWorldToLocal(p, *out);
    return out;
}

QORVector2D& QORVisual::convertLocalToOther(const QORVector2D& p, QORObject& other, QORVector2D& out) {
    convertLocalToWorld(p, out);
    // The same vector is input and output here, so worldToLocal must read both coordinates before
    // it writes either.
    other.transform->worldToLocal(out, out);
    // A sharing visual keeps its anchor on the object's transform, so subtracting it puts the
    // point in the same space as that visual's `bounds`.
    if (other.visual && other.visual->shareOwnerTransform) {
        out.x -= other.transform->anchor->x;
        out.y -= other.transform->anchor->y;
    }
    return out;
}

Ref<QORVector2D> QORVisual::convertLocalToOther(const QORVector2D& p, QORObject& other) {
    Ref<QORVector2D> out = make<QORVector2D>();
    convertLocalToOther(p, other, *out);
    return out;
}

void QORVisual::update(double dt) {
    components::QORComponent::update(dt);
    if (_animatable) _animatable->update(dt);
}

// Sharing ends first, while the transform still hangs under the old owner, so that owner gets its
// anchor reset. The visual then leaves the old chain and joins the new one before the base class
// changes `owner`.
QORObject* QORVisual::set_owner(QORObject* newOwner) {
    _stopSharing();
    if (owner) {
        if (owner->visual && owner->visual != this) {
            // Unlinks this visual from behind its predecessor. When it is the head of the chain,
            // `owner->visual` is not changed here.
            QORVisual* prev = owner->visual;
            while (prev->nextVisual && prev->nextVisual != this) prev = prev->nextVisual;
            if (prev->nextVisual == this) prev->nextVisual = nextVisual;
        }
        nextVisual = nullptr;
        _transform->set_parent(nullptr);
    }
    if (newOwner) {
        // Appends at the tail, but the walk also stops at this visual, so one that is already in
        // the chain is not linked twice and no loop forms.
        if (QORVisual* at = newOwner->visual) {
            while (at->nextVisual && at != this) at = at->nextVisual;
            if (at != this) at->nextVisual = this;
        }
        _transform->set_parent(newOwner->transform.get());
    }
    components::QORComponent::set_owner(newOwner);
    // The bounds and the node name depend on the new owner, so they are refreshed only after the
    // base class has set it.
    updateVisualBounds();
    nameNode();
    return owner;
}

QORWorld* QORVisual::set_world(QORWorld* value) {
    // Removal has to come before the base call, which replaces `world`; afterwards the old render
    // list could no longer be reached from here.
    if (world && world->renderList) world->renderList->remove(this);
    components::QORComponent::set_world(value);
    if (value && value->renderList) value->renderList->add(this);
    nameNode();  // an owner named after its visual was added is named by now
    return world;
}

bool QORVisual::set_enabled(bool v) {
    components::QORComponent::set_enabled(v);
    if (node) node->set_visible(v);
    return enabled;
}

}  // namespace qorkit::display
