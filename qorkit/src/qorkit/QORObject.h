// The game object and node of the scene graph: an entity with a transform, ordered children, a
// parent, the world it is in, a priority-ordered chain of components, a primary visual with further
// visuals chained behind it, an optional body and hit shape, and tag bits. Ownership points down:
// an object owns its children (through its group) and its components (through the chain); the
// parent, world, owner and primary-visual/body links are raw and cleared when the link is cut.
// Its geometry (transform properties that record tweens inside animator blocks, bounds, hit tests,
// conversions) is in QORObjectGeometry.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nme/geom/Matrix.h"
#include "qorkit/QOREntity.h"
#include "qorkit/QORGroup.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/IQORShape.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/tween/QOREasing.h"

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::physics {
class QORBody;
}
namespace qorkit::support {
class QORFlagSet;
}

namespace qorkit {

class QORWorld;
class QORScript;

class QORObject : public QOREntity {
public:
    // The three spaces of getBoundsInternal.
    static constexpr int SPACE_PARENT = 0;
    static constexpr int SPACE_LOCAL = 1;
    static constexpr int SPACE_WORLD = 2;

    Ref<geom::QORTransform> transform;
    Ref<QORGroup> children;
    Ref<geom::IQORShape> shape;
    Ref<components::QORComponent> _firstComponent;
    display::QORVisual* visual = nullptr;  // held by the component chain
    physics::QORBody* body = nullptr;      // held by the component chain
    QORWorld* world = nullptr;
    QORObject* parent = nullptr;
    int32_t _tags = 0;

    QORObject() = default;
    ~QORObject() override;
    void init() override { init(Ref<RefCounted>()); }
    // With an asset, a visual showing it is added as the primary visual.
    virtual void init(const Ref<RefCounted>& asset);

    // Tag names of every object.
    static support::QORFlagSet& tagSet();
    static geom::QORVector2D& _tempVector2D();

    // Adding and removing. Entities of other kinds are ignored.
    void add(QOREntity* entity);
    void add(const Ref<QOREntity>& entity) { add(entity.get()); }
    // Throws for a unique component whose class is already in the chain.
    void addComponent(components::QORComponent* component);
    components::QORComponent* removeComponent(components::QORComponent* component);
    // Links the component into the chain from `head` by ascending priority (newest last among
    // equals); returns the new head.
    static Ref<components::QORComponent> addComponentToChain(Ref<components::QORComponent> head,
                                                             components::QORComponent* component);
    void addObject(QORObject* child, bool keepVisualTransform = false);
    void remove(QOREntity* entity);
    void kill();
    display::QORVisual* addVisual(const Ref<RefCounted>& asset);
    void setVisualAsPrimary(display::QORVisual* v);
    display::QORVisual* getVisual(int index) const;

    // Look-ups; `recursive` searches each child's subtree right after the child.
    QORObject* getChildByName(const std::string& name, bool recursive = false,
                              std::optional<int> index = std::nullopt) const;
    QORObject* getChildByIndex(int index, bool recursive = false) const;
    template <class T>
    T* getChildByType(bool recursive = false, std::optional<int> index = std::nullopt) const;
    std::vector<QORObject*>& getChildrenByName(const std::string& name, bool recursive, std::optional<int> index,
                                               std::vector<QORObject*>& out) const;
    std::vector<QORObject*> getChildrenByName(const std::string& name, bool recursive = false,
                                              std::optional<int> index = std::nullopt) const;
    template <class T>
    T* getComponent() const;
    template <class T>
    bool hasComponent() const { return getComponent<T>() != nullptr; }
    template <class T>
    T* getComponentRecursive() const;

    // Tags: each new name takes a bit of tagSet().
    void addTag(const std::string& tag);
    void addTag(const std::vector<std::string>& tags);
    bool hasTag(const std::string& name) const;
    bool hasTagId(int32_t bits) const { return (bits & ~_tags) == 0; }

    // Scripts and animation blocks.
    QORObject& run(const Ref<QORScript>& script, Func<void()> onComplete = nullptr);
    QORObject& stopScript(QORScript* script = nullptr);
    QORObject& animate(double duration, double delay = 0, tween::Easing ease = nullptr);

    void update(double dt) override;
    void dispose() override;
    virtual QORWorld* set_world(QORWorld* value);
    std::string toString() const;

    // Transform properties. Inside an open animator block, setters of an object in a world record
    // tweens instead of assigning.
    geom::QORVector2D& get_position() const { return transform->get_position(); }
    geom::QORVector2D& set_position(const geom::QORVector2D& v);
    geom::QORVector2D& get_scale() const { return transform->get_scale(); }
    geom::QORVector2D& set_scale(const geom::QORVector2D& v);
    bool get_flipHorizontal() const { return transform->flipHorizontal; }
    bool set_flipHorizontal(bool v) { return transform->set_flipHorizontal(v); }
    bool get_flipVertical() const { return transform->flipVertical; }
    bool set_flipVertical(bool v) { return transform->set_flipVertical(v); }
    double get_rotation() const { return transform->rotation; }
    double set_rotation(double r);
    const nme::geom::Matrix& get_worldTransform() const { return transform->get_worldTransform(); }
    int get_zIndex() const { return transform->zIndex; }
    int set_zIndex(int z);
    int get_worldZIndex() const { return transform->worldZIndex; }
    double get_alpha() const { return transform->alpha; }
    double set_alpha(double a);
    double get_worldAlpha() const { return transform->worldAlpha; }
    double get_scrollRatio() const { return transform->scrollRatio; }
    double set_scrollRatio(double r);

    // Positioning and sizing.
    virtual QORObject& setPosition(double x, double y);
    QORObject& move(double dx, double dy);
    // y of -256 (the default) means the same as x.
    QORObject& setScale(double x, double y = -256);
    QORObject& setPositionAtAnchor(double x, double y, double anchorX, double anchorY, bool includeChildren = false,
                                   geom::QORRect* rect = nullptr);
    QORObject& setScaleForSize(double width, double height, bool includeChildren = false, bool keepAspect = false,
                               geom::QORRect* rect = nullptr);

    // Bounds: into `rect`, or a new rectangle.
    geom::QORRect& getBoundsInternal(geom::QORRect& rect, bool includeChildren = false, int space = SPACE_PARENT);
    Ref<geom::QORRect> getBoundsInternal(bool includeChildren = false, int space = SPACE_PARENT);
    geom::QORRect& getBounds(geom::QORRect& rect, bool includeChildren = false, bool local = false) {
        return getBoundsInternal(rect, includeChildren, local ? SPACE_LOCAL : SPACE_PARENT);
    }
    Ref<geom::QORRect> getBounds(bool includeChildren = false, bool local = false) {
        return getBoundsInternal(includeChildren, local ? SPACE_LOCAL : SPACE_PARENT);
    }
    geom::QORRect& getBoundsLocal(geom::QORRect& rect, bool includeChildren = false) {
        return getBoundsInternal(rect, includeChildren, SPACE_LOCAL);
    }
    Ref<geom::QORRect> getBoundsLocal(bool includeChildren = false) { return getBoundsInternal(includeChildren, SPACE_LOCAL); }
    geom::QORRect& getBoundsWorld(geom::QORRect& rect, bool includeChildren = false) {
        return getBoundsInternal(rect, includeChildren, SPACE_WORLD);
    }
    Ref<geom::QORRect> getBoundsWorld(bool includeChildren = false) { return getBoundsInternal(includeChildren, SPACE_WORLD); }

    // Hit tests; points are in world space.
    virtual bool hitTest(const geom::QORVector2D& point, bool pixelTest = false);
    bool hitTestBounds(const geom::QORRect* rect, bool includeChildren = false, const geom::QORVector2D* offset = nullptr,
                       geom::QORRect* scratch = nullptr);
    bool hitTestObj(QORObject* other, bool includeChildren = false, geom::QORRect* scratch = nullptr);
    QORObject* getChildUnder(const geom::QORVector2D& point, bool pixelTest = false);
    double distanceTo(const QORObject& other) const;

    // Conversions: into `out`, or a new vector.
    geom::QORVector2D& getWorldPosition(geom::QORVector2D& out) const;
    Ref<geom::QORVector2D> getWorldPosition() const;
    geom::QORVector2D& convertLocalToWorld(const geom::QORVector2D& point, geom::QORVector2D& out,
                                           bool throughCamera = false);
    Ref<geom::QORVector2D> convertLocalToWorld(const geom::QORVector2D& point, bool throughCamera = false);
    geom::QORVector2D& convertWorldToLocal(const geom::QORVector2D& point, geom::QORVector2D& out,
                                           bool throughCamera = false);
    Ref<geom::QORVector2D> convertWorldToLocal(const geom::QORVector2D& point, bool throughCamera = false);
    geom::QORVector2D& convertLocalToOther(const geom::QORVector2D& point, QORObject& other, geom::QORVector2D& out,
                                           bool throughCamera = false);
    Ref<geom::QORVector2D> convertLocalToOther(const geom::QORVector2D& point, QORObject& other,
                                               bool throughCamera = false);

    // Rewrites position, scale and rotation so the object keeps its place and size on screen under
    // its new parent.
    static void applyVisuallyConsistantTransformForParent(QORObject& object, QORObject& newParent);

    // The topmost ancestor (the object itself when top-level).
    QORObject& _topmost();
    // The primary visual shares this object's transform.
    bool _visualShares() const;

private:
    void _detachChild(QORObject* child);
    void _stopPrimarySharing();
    void _updatePrimarySharing();
};

template <class T>
T* QORObject::getComponent() const {
    for (components::QORComponent* c = _firstComponent.get(); c; c = c->nextComponent.get())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace qorkit

template <class T>
T* qorkit::QORObject::getChildByType(bool recursive, std::optional<int> index) const {
    for (const Ref<QORObject>& child : *children) {
        if (auto* t = dynamic_cast<T*>(child.get()); t && (!index || child->index == *index)) return t;
        if (recursive)
            if (T* found = child->template getChildByType<T>(true, index)) return found;
    }
    return nullptr;
}

template <class T>
T* qorkit::QORObject::getComponentRecursive() const {
    if (T* c = getComponent<T>()) return c;
    for (const Ref<QORObject>& child : *children)
        if (T* c = child->template getComponentRecursive<T>()) return c;
    return nullptr;
}
