// The node of the scene graph's transform tree: local placement (position, scale, rotation, flips,
// anchor), values inherited down the tree (world alpha, world z index, scroll ratio), optional
// bounds, and the local and world matrices, rebuilt lazily when asked for. Tree links are raw:
// owners (objects, cameras, visuals) own their transforms, and a transform unhooks itself from its
// parent and children when it is destroyed.
#pragma once

#include <string>
#include <vector>

#include "nme/geom/Matrix.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::geom {

class QORTransform : public RefCounted {
public:
    using Matrix = nme::geom::Matrix;

    // Walks over children visit at most this many per node (the newest ones).
    static constexpr int kMaxChildWalk = 3002;

    Matrix _worldTransform;
    Matrix _transform;
    QORTransform* parent = nullptr;
    QORTransform* _firstChild = nullptr;
    QORTransform* _nextSibling = nullptr;
    bool dirty = true;
    bool worldDirty = true;
    Ref<QORVector2D> anchor{new QORVector2D()};
    Ref<QORVector2D> _position{new QORVector2D()};
    double _oldPosX = 0, _oldPosY = 0;
    Ref<QORVector2D> _scale{new QORVector2D(1, 1)};
    double _oldScaleX = 1, _oldScaleY = 1;
    double rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    double alpha = 1;
    double worldAlpha = 1;
    int zIndex = 0;
    int worldZIndex = 0;
    double scrollRatio = 1;
    std::vector<double> _boundsData;  // empty until bounds are set, then 12 slots

    QORTransform() = default;
    QORTransform(const QORTransform&) = delete;
    QORTransform& operator=(const QORTransform&) = delete;
    ~QORTransform() override;

    // Tree.
    QORTransform* set_parent(QORTransform* value);
    void addChild(QORTransform* child);
    void removeChild(QORTransform* child);
    bool get_hasChildren() const { return _firstChild != nullptr; }

    // Placement; setters copy into the live vectors.
    QORVector2D& get_position() const { return *_position; }
    QORVector2D& set_position(const QORVector2D& v);
    QORTransform& setPosition(double x, double y);
    QORTransform& move(double dx, double dy);
    QORVector2D& get_scale() const { return *_scale; }
    QORVector2D& set_scale(const QORVector2D& v);
    QORTransform& setScale(double x, double y);
    QORVector2D& set_anchor(const QORVector2D& v);
    void setAnchor(double x, double y);
    double get_rotation() const { return rotation; }
    double set_rotation(double v);
    bool set_flipHorizontal(bool v);
    bool set_flipVertical(bool v);

    // Inherited values, pushed down at once.
    double get_alpha() const { return alpha; }
    double set_alpha(double v);
    void updateWorldAlpha();
    void updateWorldZIndex();
    int set_zIndex(int v);
    double set_scrollRatio(double v);

    // Matrices. `dirty` as others see it also notices in-place changes of position and scale.
    bool get_dirty() const;
    bool set_dirty(bool v) { return dirty = v; }
    void updateLocalTransform();
    const Matrix& get_transform();
    void updateTransforms();
    const Matrix& get_worldTransform();

    // Coordinates; p and out may be the same vector.
    QORVector2D& localToWorld(const QORVector2D& p, QORVector2D& out);
    Ref<QORVector2D> localToWorld(const QORVector2D& p);
    QORVector2D& worldToLocal(const QORVector2D& p, QORVector2D& out);
    Ref<QORVector2D> worldToLocal(const QORVector2D& p);
    QORVector2D& localToOther(const QORVector2D& p, QORTransform& other, QORVector2D& out);
    Ref<QORVector2D> localToOther(const QORVector2D& p, QORTransform& other);

    // Bounds and overlap.
    bool get_hasBounds() const { return !_boundsData.empty(); }
    void setBoundsRectVals(double x, double y, double width, double height);
    static void transformBounds(double x, double y, double width, double height, const Matrix& matrix,
                                std::vector<double>& out, std::size_t outIndex);
    QORRect& getBoundsRect(QORRect& out);
    Ref<QORRect> getBoundsRect();
    QORRect& getWorldBoundsRect(QORRect& out);
    Ref<QORRect> getWorldBoundsRect();
    // rect and out may be the same rectangle.
    QORRect& getBoundsOfTransfomedRect(const QORRect& rect, QORRect& out, bool world = false);
    static void updateRectToContainTransformedPoint(double x, double y, const Matrix& matrix, QORRect& rect);
    bool overlapsRect(double x, double y, double width, double height);
    bool overlapsBounds(double left, double top, double right, double bottom);
    bool overlapsOtherTransform(QORTransform* other);

    std::string toString();

private:
    void _localBuild();
    static Matrix& _tempMatrix();
};

}  // namespace qorkit::geom
