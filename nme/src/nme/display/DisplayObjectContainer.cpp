#include "nme/display/DisplayObjectContainer.h"

#include "nme/utils/InlineSnapshot.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>

namespace nme::display {

namespace {

qorkit::Error rangeError() { return qorkit::Error("Error #2006: The supplied index is out of bounds."); }
qorkit::Error notAChild() {
    return qorkit::Error("Error #2025: The supplied DisplayObject must be a child of the caller.");
}

// Whether a dispatch of the type to the object reaches any listener (its own or an ancestor's
// capture listener); without one no event is made, so re-parenting allocates nothing.
bool heard(DisplayObject* object, const std::string& type) {
    for (DisplayObject* o = object; o; o = o->get_parent())
        if (o->hasEventListener(type)) return true;
    return false;
}

// The two deep events' names, made once.
const std::string& addedToStage() {
    static const std::string name(events::Event::ADDED_TO_STAGE);
    return name;
}
const std::string& removedFromStage() {
    static const std::string name(events::Event::REMOVED_FROM_STAGE);
    return name;
}

// The object first, then its descendants depth first; walks copies so listeners may change the tree.
void dispatchDeep(DisplayObject* object, const std::string& type) {
    if (heard(object, type)) {
        events::Event e(type);
        object->dispatchEvent(e);
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object)) {
        const utils::InlineSnapshot<qorkit::Ref<DisplayObject>, 16> children(c->_childList());
        for (const auto& child : children) dispatchDeep(child.get(), type);
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : _children) {
        child->_setParent(nullptr);
        child->_setStageDeep(nullptr);
    }
}

DisplayObject* DisplayObjectContainer::addChild(const qorkit::Ref<DisplayObject>& child) {
    return addChildAt(child, get_numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(const qorkit::Ref<DisplayObject>& child, int index) {
    if (!child) throw qorkit::Error("Error #2007: Parameter child must be non-null.");
    if (child.get() == this) throw qorkit::Error("Error #2024: An object cannot be added as a child of itself.");
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
        throw qorkit::Error(
            "Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.).");
    if (index < 0 || index > get_numChildren()) throw rangeError();
    if (child->get_parent() == this) {
        setChildIndex(child.get(), std::min(index, get_numChildren() - 1));
        return child.get();
    }
    qorkit::Ref<DisplayObject> keep = child;
    if (auto* old = keep->get_parent()) old->removeChild(keep.get());
    _insert(keep, std::min(index, get_numChildren()));
    return keep.get();
}

void DisplayObjectContainer::_insert(const qorkit::Ref<DisplayObject>& child, int index) {
    _children.insert(_children.begin() + index, child);
    child->_setParent(this);
    Stage* stage = _asStage() ? _asStage() : get_stage();
    if (stage) child->_setStageDeep(stage);
    events::Event added(events::Event::ADDED, true);
    child->dispatchEvent(added);
    if (stage && child->get_stage() == stage) dispatchDeep(child.get(), addedToStage());
}

qorkit::Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = _indexOf(child);
    if (i < 0) throw notAChild();
    return removeChildAt(i);
}

qorkit::Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    qorkit::Ref<DisplayObject> child = _children[index];
    if (!child->_removing) {
        struct Guard {
            DisplayObject& o;
            ~Guard() { o._removing = false; }
        } guard{*child};
        child->_removing = true;
        events::Event removed(events::Event::REMOVED, true);
        child->dispatchEvent(removed);
        if (child->get_stage()) dispatchDeep(child.get(), removedFromStage());
    }
    // A listener may already have moved the child elsewhere (usually it stays where it was).
    const bool inPlace = index < get_numChildren() && _children[index] == child;
    int now = inPlace ? index : _indexOf(child.get());
    if (now < 0) return child;
    _children.erase(_children.begin() + now);
    child->_setParent(nullptr);
    child->_setStageDeep(nullptr);
    return child;
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    return _children[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : _children)
        if (c->get_name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    int i = _indexOf(child);
    if (i < 0) throw notAChild();
    return i;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    if (i == index) return;
    qorkit::Ref<DisplayObject> keep = _children[i];
    _children.erase(_children.begin() + i);
    _children.insert(_children.begin() + index, keep);
}

void DisplayObjectContainer::_orderChildren(const std::vector<DisplayObject*>& bottom) {
    for (DisplayObject* child : bottom)
        if (!child || child->get_parent() != this) throw notAChild();
    _reordered.clear();
    for (DisplayObject* child : bottom) {
        child->_ordering = true;
        _reordered.emplace_back(child);
    }
    for (qorkit::Ref<DisplayObject>& child : _children)
        if (!child->_ordering) _reordered.push_back(std::move(child));
    for (DisplayObject* child : bottom) child->_ordering = false;
    _children.swap(_reordered);
    _reordered.clear();
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    for (const DisplayObject* p = child; p; p = p->get_parent())
        if (p == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::_hitTarget(double x, double y) {
    if (!get_visible()) return nullptr;
    bool hit = false;
    for (auto it = _children.rbegin(); it != _children.rend() && !hit; ++it) {
        DisplayObject* c = it->get();
        if (!c->get_visible()) continue;
        if (c->_isInteractive()) {
            if (DisplayObject* t = c->_hitTarget(x, y)) {
                if (_mouseChildren) return t;
                hit = true;
            }
        } else {
            hit = c->_hitTestDeep(x, y, true);
        }
    }
    if (!hit) {
        geom::Point local = globalToLocal({x, y});
        hit = _hitTestLocal(local.x, local.y, true);
    }
    return hit && get_mouseEnabled() ? this : nullptr;
}

void DisplayObjectContainer::_collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const {
    DisplayObject::_collectBounds(toSpace, acc, any);
    for (const auto& c : _children) {
        geom::Matrix m = c->_matrix();
        m.concat(toSpace);
        c->_collectBounds(m, acc, any);
    }
}

bool DisplayObjectContainer::_hitTestDeep(double rootX, double rootY, bool shapeFlag) const {
    if (DisplayObject::_hitTestDeep(rootX, rootY, shapeFlag)) return true;
    return std::any_of(_children.begin(), _children.end(),
                       [&](const auto& c) { return c->_hitTestDeep(rootX, rootY, shapeFlag); });
}

void DisplayObjectContainer::_setStageDeep(Stage* stage) {
    DisplayObject::_setStageDeep(stage);
    for (const auto& c : _children) c->_setStageDeep(stage);
}

int DisplayObjectContainer::_indexOf(const DisplayObject* child) const {
    // From the top: what is removed is mostly what was added last, and erasing there shifts little.
    for (size_t i = _children.size(); i-- > 0;)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

}  // namespace nme::display
