// Base of everything on the display list: placement (matrix plus the scale and rotation it was
// built from), tint (colour transform; alpha is its alpha multiplier), visibility, the parent
// up-link and the stage, bounds, coordinate conversion and hit tests. Events dispatched to a
// display object run the capture, target and bubble phases along its parents.
#pragma once

#include "nme/events/EventDispatcher.h"
#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"
#include "nme/geom/Point.h"
#include "nme/geom/Rectangle.h"
#include "nme/geom/Transform.h"

#include <cstddef>
#include <string>

namespace nme::display {

class Bitmap;
class DisplayObjectContainer;
class Graphics;
class Stage;

class DisplayObject : public events::EventDispatcher {
public:
    // How many of an object's first bytes hold what a frame's walks read and write of it (placement,
    // tint, visibility): the walks ask for that much ahead.
    static constexpr std::size_t kFrameFieldsBytes = 180;

    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    DisplayObjectContainer* get_parent() const { return _parent; }
    // Set while the object is under the stage, null otherwise.
    Stage* get_stage() const { return _stage; }
    const std::string& get_name() const { return _name; }
    void set_name(const std::string& name) { _name = name; }

    double get_x() const { return _mtx.tx; }
    void set_x(double v) { _mtx.tx = v; }
    double get_y() const { return _mtx.ty; }
    void set_y(double v) { _mtx.ty = v; }
    double get_scaleX() const {
        _settlePlacement();
        return _scaleX;
    }
    void set_scaleX(double v);
    double get_scaleY() const {
        _settlePlacement();
        return _scaleY;
    }
    void set_scaleY(double v);
    // Degrees, clockwise on screen, kept in (-180, 180].
    double get_rotation() const {
        _settlePlacement();
        return _rotation;
    }
    void set_rotation(double degrees);
    double get_alpha() const { return _ct.alphaMultiplier; }
    void set_alpha(double v) { _ct.alphaMultiplier = v; }
    bool get_visible() const { return _visible; }
    void set_visible(bool v) { _visible = v; }
    bool get_mouseEnabled() const { return _mouseEnabled; }
    void set_mouseEnabled(bool v) { _mouseEnabled = v; }

    // Size of the bounds in the parent's coordinates; setting one rescales along that axis.
    double get_width() const;
    void set_width(double v);
    double get_height() const;
    void set_height(double v);

    geom::Transform& get_transform() { return _transform; }
    const geom::Transform& get_transform() const { return _transform; }

    // Bounds of this object's drawing (strokes included) and its children's, in the coordinates
    // of `targetCoordinateSpace` (this object's own when null). All zero when nothing is drawn.
    geom::Rectangle getBounds(const DisplayObject* targetCoordinateSpace) const;
    geom::Point localToGlobal(const geom::Point& p) const;
    geom::Point globalToLocal(const geom::Point& p) const;
    // The point is in root (stage) coordinates. Without shapeFlag the bounds are tested, with it
    // the drawn shapes themselves.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    bool dispatchEvent(events::Event& event) override;

    // Hooks for the renderer and the containers.
    // Vector drawing of sprites and shapes; null for other objects.
    virtual Graphics* _graphics() { return nullptr; }
    const Graphics* _graphics() const { return const_cast<DisplayObject*>(this)->_graphics(); }
    // The stage answers itself, so its children learn they are on the stage.
    virtual Stage* _asStage() { return nullptr; }
    // The renderer's walk asks these of every object each frame, cheaper than a dynamic_cast.
    virtual const Bitmap* _asBitmap() const { return nullptr; }
    virtual const DisplayObjectContainer* _asContainer() const { return nullptr; }
    // Whether this object can be a mouse target itself (containers); others hit for their parent.
    virtual bool _isInteractive() const { return false; }
    // The mouse target under a root-coordinate point, honouring visibility, mouseEnabled and
    // mouseChildren; null when none.
    virtual DisplayObject* _hitTarget(double x, double y);
    // Whether the object's own drawing (children excluded) covers a local point.
    virtual bool _hitTestLocal(double x, double y, bool shapeFlag) const;
    // Own drawing's local bounds, children excluded; false when nothing is drawn.
    virtual bool _contentBounds(geom::Rectangle& out) const;
    // Grows `acc` by this object's content and children mapped through `toSpace`.
    virtual void _collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const;
    virtual bool _hitTestDeep(double rootX, double rootY, bool shapeFlag) const;
    virtual void _setStageDeep(Stage* stage) { _stage = stage; }
    void _setParent(DisplayObjectContainer* parent) { _parent = parent; }
    // Set while the removal events run, so a listener that moves the object does not repeat them.
    bool _removing = false;
    // Marks the children a container is re-ordering in one pass.
    bool _ordering = false;
    // Where the object last sat in its parent's child list; the parent knows which of these are current.
    int _slot = 0;

    const geom::Matrix& _matrix() const { return _mtx; }
    void _setMatrix(const geom::Matrix& m);
    const geom::ColorTransform& _colorTransform() const { return _ct; }
    void _setColorTransform(const geom::ColorTransform& ct) { _ct = ct; }

private:
    void _rebuildMatrix();
    // A matrix set whole (every frame, for engine-placed objects) is split into scale and rotation
    // only when someone reads or changes those.
    void _settlePlacement() const {
        if (_placementStale) _decomposeMatrix();
    }
    void _decomposeMatrix() const;
    // Bounds through this object's own matrix, with or without a parent.
    geom::Rectangle _boundsInParent() const;

    // What the renderer's walk reads and the engine's display-list context writes of every object
    // each frame comes first, within the object's first kFrameFieldsBytes, which those walks ask for early.
    geom::Matrix _mtx;
    geom::ColorTransform _ct;
    bool _visible = true;
    mutable bool _placementStale = false;
    bool _mouseEnabled = true;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
    std::string _name;
    mutable double _scaleX = 1;
    mutable double _scaleY = 1;
    mutable double _rotation = 0;
    geom::Transform _transform{*this};
};

}  // namespace nme::display
