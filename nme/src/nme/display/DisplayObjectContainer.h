// A display object with an ordered list of children (index 0 at the bottom). The container owns
// its children; each child's parent is a raw up-link cleared when it leaves. Bad indices and
// foreign children raise qorkit::Error with the framework's texts.
//
// Removing a child by reference costs O(1) wherever it sits, so mirrors of long lists can shed
// children one by one: the child leaves at once (events, parent, stage) but leaves a hole in the
// list, and the holes are closed in one pass when the list is next read by index or in order.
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
    int get_numChildren() const { return static_cast<int>(_children.size()) - _holes; }
    // True for this container itself and anything below it.
    bool contains(const DisplayObject* child) const;

    bool get_mouseChildren() const { return _mouseChildren; }
    void set_mouseChildren(bool v) { _mouseChildren = v; }

    // Puts these children at the bottom in this order; the others keep their order above them. Each
    // must be a child; one named more than once takes its last place. One pass over the children,
    // for mirrors of long lists.
    void _orderChildren(const std::vector<DisplayObject*>& bottom);
    // Bottom to top, for the renderer.
    const std::vector<qorkit::Ref<DisplayObject>>& _childList() const {
        if (_holes) _closeHoles();
        return _children;
    }

    bool _isInteractive() const override { return true; }
    const DisplayObjectContainer* _asContainer() const override { return this; }
    DisplayObject* _hitTarget(double x, double y) override;
    void _collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const override;
    bool _hitTestDeep(double rootX, double rootY, bool shapeFlag) const override;
    void _setStageDeep(Stage* stage) override;

private:
    // The child's place in `_children` (holes counted); it must be a child.
    int _indexOf(const DisplayObject* child) const;
    void _insert(const qorkit::Ref<DisplayObject>& child, int index);
    // Dispatches the removal events of the child at this place in `_children`, then takes it out
    // (a hole unless it was the top one); a listener may have moved it meanwhile.
    qorkit::Ref<DisplayObject> _removeAt(int at);
    void _closeHoles() const;

    // Reading the children closes their holes, hence mutable.
    mutable std::vector<qorkit::Ref<DisplayObject>> _children;
    mutable int _holes = 0;
    mutable int _firstHole = 0;       // the lowest hole, while there are any
    mutable int _currentSlots = 0;    // the children below this place know their `_slot`
    std::vector<qorkit::Ref<DisplayObject>> _reordered;  // kept for its capacity
    bool _mouseChildren = true;
};

}  // namespace nme::display
