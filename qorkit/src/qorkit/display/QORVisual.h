// The component that makes a game object visible: one asset (a bitmap, a display node, or an
// animatable node), the node the render context draws, its own transform hung under the owner's,
// an anchor code, the asset's bounds and those bounds as seen from the owner, a tint, and animation
// control forwarded to an animatable asset. A visual alone on a childless object can share the
// owner's transform instead of its own. Visuals of one object form a chain through `nextVisual`.
#pragma once

#include "nme/geom/Matrix.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/sys/flash/Node.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qorkit::display::rendering {
class QORRenderListNode;
}

namespace qorkit::display {

class IAnimatable;

class QORVisual : public components::QORComponent {
public:
    static constexpr int PRIORITY = 99;

    // Anchor code of a point set by setAnchor or setCustomAnchor; codes outside 0-9 keep the point.
    static constexpr int ANCHOR_CUSTOM = 10;

    void init() override;
    void init(const Ref<RefCounted>& asset);

    // Asset.
    const Ref<RefCounted>& setAsset(const Ref<RefCounted>& value);
    const Ref<RefCounted>& set_asset(const Ref<RefCounted>& value) { return setAsset(value); }
    void disposeAsset();

    // Anchor and sharing.
    int set_anchor(int code);
    QORVisual& setAnchor(double x, double y);
    QORVisual& setCustomAnchor(double x, double y);
    void setAnchorDefault() { set_anchor(0); }
    void offsetByProportionOfAssetSize(double x, double y);
    bool set_shareOwnerTransform(bool v);
    geom::QORTransform& get_currentTransform() const;

    // Transform.
    QORVisual& setPosition(double x, double y);
    QORVisual& setScale(double x, double y);
    double get_rotation() const { return _transform->rotation; }
    double set_rotation(double r);
    double get_alpha() const { return _transform->alpha; }
    double set_alpha(double a);
    bool get_flipHorizontal() const { return _transform->flipHorizontal; }
    bool set_flipHorizontal(bool v);
    bool get_flipVertical() const { return _transform->flipVertical; }
    bool set_flipVertical(bool v);
    int get_zIndex() const { return _transform->zIndex; }
    int set_zIndex(int z);
    double get_scaleFactor() const { return _transform->get_scale().x; }
    double set_scaleFactor(double v) {
        setScale(v, v);
        return v;
    }
    QORVisual& setSize(double width, double height, bool keepAspectRatio = false);
    double get_width() const { return bounds.width; }
    double get_height() const { return bounds.height; }
    const nme::geom::Matrix& get_worldTransform() const { return get_currentTransform().get_worldTransform(); }
    double get_worldAlpha() const { return get_currentTransform().worldAlpha; }
    int get_worldZIndex() const { return get_currentTransform().worldZIndex; }
    double get_scrollRatio() const { return get_currentTransform().scrollRatio; }

    // Tint (applied by the node; its alpha byte is the strength).
    QORVisual& setColor(double r, double g, double b, double a);
    void setColorHSV(double h, double s, double v, double a);
    void setColorInt24(uint32_t rgb, double a);

    // Hit tests and pixels.
    bool hitTest(const geom::QORVector2D& point, bool pixelTest = false);
    bool pixelHitTest(const geom::QORVector2D& point) const;
    uint32_t getPixel(int px, int py) const;

    // Animation, forwarded to an animatable asset; neutral answers without one.
    void play(const std::string& name);
    // Without a name: the asset's animation resumes from the frame it shows.
    void play();
    void stop();
    int set_frame(int f);
    int get_frame() const;
    std::optional<std::string> get_currentAnimation() const;
    bool get_playing() const;

    // Bounds.
    void updateAssetBounds();
    void updateVisualBounds();
    void updateBounds();

    // Coordinates.
    geom::QORVector2D& convertLocalToWorld(const geom::QORVector2D& point, geom::QORVector2D& out);
    Ref<geom::QORVector2D> convertLocalToWorld(const geom::QORVector2D& point);
    geom::QORVector2D& convertWorldToLocal(const geom::QORVector2D& point, geom::QORVector2D& out);
    Ref<geom::QORVector2D> convertWorldToLocal(const geom::QORVector2D& point);
    geom::QORVector2D& convertLocalToOther(const geom::QORVector2D& point, QORObject& other, geom::QORVector2D& out);
    Ref<geom::QORVector2D> convertLocalToOther(const geom::QORVector2D& point, QORObject& other);

    // Overrides.
    void update(double dt) override;
    QORObject* set_owner(QORObject* newOwner) override;
    QORWorld* set_world(QORWorld* value) override;
    bool set_enabled(bool v) override;

    Ref<sys::flash::Node> node;
    Ref<RefCounted> asset;
    QORVisual* nextVisual = nullptr;  // the chain is held by the owner's component chain
    geom::QORRect assetBounds;
    geom::QORRect bounds;
    bool shareOwnerTransform = false;
    int anchor = 9;
    IAnimatable* _animatable = nullptr;  // `node` when it is animatable
    uint32_t _color = 0;
    Ref<geom::QORTransform> _transform;
    // The node of the render list this visual was last added to, so that list finds it at once.
    rendering::QORRenderListNode* _renderNode = nullptr;

    static geom::QORVector2D& _tempVector();

protected:
    // The name its node takes, so a listing of the screen (nme::app::DisplayProbe) can tell what is
    // where: the owner's name; empty leaves the node's own.
    virtual std::string nodeName() const;
    // Names the node by nodeName(); called as the node, the owner or the world changes.
    void nameNode();

private:
    void _stopSharing();
    void _applyColor();
    void _setAnchorPoint(double x, double y);
};

}  // namespace qorkit::display
