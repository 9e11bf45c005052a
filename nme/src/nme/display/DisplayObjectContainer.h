// A display object with an ordered list of children (index 0 at the bottom). The container owns
// its children; each child's parent is a raw up-link cleared when it leaves. Bad indices and
// foreign children raise qorkit::Error with the framework's texts.
#pragma once

#include "nme/display/DisplayObject.h"
#include "qorkit/runtime/Ref.h"

#include <vector>

namespace nme::display {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child that has another parent moves it; adding one already here moves it to the top.
    DisplayObject* addChild(const qorkit::Ref<DisplayObject>& child);
    // index in 0..numChildren.
    DisplayObject* addChildAt(const qorkit::Ref<DisplayObject>& child, int index);
    // Return the removed child, which stays alive as long as the caller keeps the result.
    qorkit::Ref<DisplayObject> removeChild(DisplayObject* child);
    qorkit::Ref<DisplayObject> removeChildAt(int index);
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    // index in 0..numChildren-1.
    void setChildIndex(DisplayObject* child, int index);
    int get_numChildren() const { return static_cast<int>(_children.size()); }
    // True for this container itself and anything below it.
    bool contains(const DisplayObject* child) const;

    bool get_mouseChildren() const { return _mouseChildren; }
    void set_mouseChildren(bool v) { _mouseChildren = v; }

    // Puts these children at the bottom in this order; the others keep their order above them. Each
    // must be a child and appear once. One pass over the children, for mirrors of long lists.
    void _orderChildren(const std::vector<DisplayObject*>& bottom);
    // Bottom to top, for the renderer.
    const std::vector<qorkit::Ref<DisplayObject>>& _childList() const { return _children; }

    bool _isInteractive() const override { return true; }
    const DisplayObjectContainer* _asContainer() const override { return this; }
    DisplayObject* _hitTarget(double x, double y) override;
    void _collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const override;
    bool _hitTestDeep(double rootX, double rootY, bool shapeFlag) const override;
    void _setStageDeep(Stage* stage) override;

private:
    int _indexOf(const DisplayObject* child) const;
    void _insert(const qorkit::Ref<DisplayObject>& child, int index);

    std::vector<qorkit::Ref<DisplayObject>> _children;
    std::vector<qorkit::Ref<DisplayObject>> _reordered;  // kept for its capacity
    bool _mouseChildren = true;
};

}  // namespace nme::display
