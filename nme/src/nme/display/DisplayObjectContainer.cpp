/*
 * Maintains an ordered child list, bottom first, with the parent and stage links and the events
 * that moves cause. Removal may leave a null hole in the list, so positions inside _children can
 * differ from the indexes callers use until _childList() or _closeHoles() has compacted it. The
 * first _currentSlots entries are those whose children hold a correct _slot; code that shifts
 * entries must lower that count. Listeners run in the middle of adding and removing and may change
 * the tree, so state is checked again after them.
 */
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

// Whether a dispatch of the type to the object reaches any listener (its own or an ancestor's);
// without one no event is made, so re-parenting allocates nothing and long lists change fast.
bool heard(DisplayObject* object, const std::string& type) {
    // Ancestors count even for events that do not bubble, because their capture listeners run in
    // the same dispatch.
    for (DisplayObject* o = object; o; o = o->get_parent())
        if (o->hasEventListener(type)) return true;
    return false;
}

// The names of the events a move dispatches, made once.
struct MoveEvents {
    const std::string added{events::Event::ADDED};
    const std::string removed{events::Event::REMOVED};
    const std::string addedToStage{events::Event::ADDED_TO_STAGE};
    const std::string removedFromStage{events::Event::REMOVED_FROM_STAGE};
};
const MoveEvents& moveEvents() {
    static const MoveEvents names;
    return names;
}

// Added and removed bubble, so every ancestor hears them too.
void dispatchBubbling(DisplayObject* object, const std::string& type) {
    if (!heard(object, type)) return;
    events::Event e(type, true);
    object->dispatchEvent(e);
}

// The object first, then its descendants depth first; walks copies so listeners may change the tree.
void dispatchDeep(DisplayObject* object, const std::string& type) {
    if (heard(object, type)) {
        events::Event e(type);
        object->dispatchEvent(e);
    }
    if (const DisplayObjectContainer* c = object->_asContainer()) {
        // Taken after the object's own listeners ran, so it holds the children they left. The
        // references keep a child alive, and it is still visited, if a sibling's listener removes
        // it.
        const utils::InlineSnapshot<qorkit::Ref<DisplayObject>, 16> children(c->_childList());
        for (const auto& child : children) dispatchDeep(child.get(), type);
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : _children) {
        // Holes may still be open here.
        if (!child) continue;
        // Children can outlive the container through other references, so their raw parent and
        // stage pointers must be cleared. No removal events are sent.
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
    // Walks up from this container; finding the child there means the insertion would close a
    // loop, and the upward walks would never end.
    if (const DisplayObjectContainer* c = child->_asContainer(); c && c->contains(this))
        throw qorkit::Error(
            "Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.).");
    if (index < 0 || index > get_numChildren()) throw rangeError();
    if (child->get_parent() == this) {
        // Moving within the same parent only reorders and sends no events. The child itself is
        // counted, so adding one of three children again at index 3 puts it at 2.
        setChildIndex(child.get(), std::min(index, get_numChildren() - 1));
        return child.get();
    }
    // The argument may refer to the very entry in the old parent's list that removal clears, so a
    // separate reference is needed.
    qorkit::Ref<DisplayObject> keep = child;
    if (auto* old = keep->get_parent()) old->removeChild(keep.get());
    // Removal listeners may have taken children out of this container, so the index is limited
    // again.
    _insert(keep, std::min(index, get_numChildren()));
    return keep.get();
}

void DisplayObjectContainer::_insert(const qorkit::Ref<DisplayObject>& child, int index) {
    if (index == get_numChildren()) {
        // On top nothing shifts, so the holes may stay open.
        const int at = static_cast<int>(_children.size());
        // The new slot extends the correct range only if everything below is already in it. With 5
        // entries and _currentSlots 3, the count stays 3.
        if (_currentSlots == at) ++_currentSlots;
        child->_slot = at;
        _children.push_back(child);
    } else {
        // The index counts children, so holes must be closed before it can serve as a position in
        // _children.
        _childList();
        _children.insert(_children.begin() + index, child);
        // Everything from index up has moved, and the new child's own _slot is not yet set.
        _currentSlots = std::min(_currentSlots, index);
    }
    // Links are complete before the first event, so listeners see the child in its final place.
    child->_setParent(this);
    Stage* stage = _asStage() ? _asStage() : get_stage();
    if (stage) child->_setStageDeep(stage);
    dispatchBubbling(child.get(), moveEvents().added);
    // A listener for the added event may have taken the child off the stage or to another one; in
    // that case this event is not sent.
    if (stage && child->get_stage() == stage) dispatchDeep(child.get(), moveEvents().addedToStage);
}

qorkit::Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    if (!child || child->get_parent() != this) throw notAChild();
    // The position found may count holes, which is what _removeAt expects.
    return _removeAt(_indexOf(child));
}

qorkit::Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    // In [A, null, B] the child at index 1 is B, but only after compaction is it also at position
    // 1.
    _childList();
    return _removeAt(index);
}

qorkit::Ref<DisplayObject> DisplayObjectContainer::_removeAt(int at) {
    qorkit::Ref<DisplayObject> child = _children[at];
    // If a removal listener removes the child again, the inner call skips the events and unlinks
    // it; the outer call then finds the parent changed and returns.
    if (!child->_removing) {
        struct Guard {
            DisplayObject& o;
            // Runs on a throw from a listener too, so the flag cannot stay set and silence later
            // removals.
            ~Guard() { o._removing = false; }
        } guard{*child};
        child->_removing = true;
        // Sent while the child is still linked, since the event has to travel through its
        // ancestors.
        dispatchBubbling(child.get(), moveEvents().removed);
        if (child->get_stage()) dispatchDeep(child.get(), moveEvents().removedFromStage);
    }
    // A listener may already have moved the child elsewhere (usually it stays where it was).
    if (child->get_parent() != this) return child;
    // Listeners may have shifted the list, so the position is used only if it still holds this
    // child.
    if (at >= static_cast<int>(_children.size()) || _children[at] != child) at = _indexOf(child.get());
    child->_setParent(nullptr);
    child->_setStageDeep(nullptr);
    if (at + 1 == static_cast<int>(_children.size())) {
        _children.pop_back();
        _currentSlots = std::min(_currentSlots, at);
    } else {
        // Leaving a hole keeps the other children in place, so their slots remain correct.
        _children[at] = nullptr;
        // _firstHole means something only while holes exist, so the first one overwrites whatever
        // it held.
        if (_holes == 0 || at < _firstHole) _firstHole = at;
        // Closed once they outnumber the children, so shedding with nothing reading costs O(1) each
        // and a list often refilled on top does not grow without bound.
        if (++_holes > get_numChildren()) _closeHoles();
    }
    return child;
}

void DisplayObjectContainer::_closeHoles() const {
    // Nothing below _firstHole is null, so compaction starts there and keeps the order. [A, null,
    // B, null, C] becomes [A, B, C], and only A's slot is still known to be right.
    auto kept = std::remove_if(_children.begin() + _firstHole, _children.end(), [](const auto& c) { return !c; });
    _children.erase(kept, _children.end());
    _currentSlots = std::min(_currentSlots, _firstHole);
    _holes = 0;
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    return _childList()[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    // When names repeat, the lowest child wins.
    for (const auto& c : _childList())
        if (c->get_name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (!child || child->get_parent() != this) throw notAChild();
    // Compacting first makes the position from _indexOf equal to the index callers see.
    _childList();
    return _indexOf(child);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (index < 0 || index >= get_numChildren()) throw rangeError();
    if (i == index) return;
    qorkit::Ref<DisplayObject> keep = _children[i];
    _children.erase(_children.begin() + i);
    // The index is the final place, after the erase: moving A to 2 in [A, B, C] gives [B, C, A].
    _children.insert(_children.begin() + index, keep);
    _currentSlots = std::min(_currentSlots, std::min(i, index));
}

void DisplayObjectContainer::_orderChildren(const std::vector<DisplayObject*>& bottom) {
    // The whole request is checked before anything moves, so a bad entry leaves the order
    // untouched.
    for (DisplayObject* child : bottom)
        if (!child || child->get_parent() != this) throw notAChild();
    _childList();
    _reordered.clear();
    // A child named twice would otherwise be held twice, and the copy left behind when it is
    // removed could never be taken out.
    for (auto child = bottom.rbegin(); child != bottom.rend(); ++child) {
        // Walking backwards makes the last mention count. For children [C, A, B] and a request of
        // A, B, A, the result is [B, A, C].
        if ((*child)->_ordering) continue;
        (*child)->_ordering = true;
        _reordered.emplace_back(*child);
    }
    std::reverse(_reordered.begin(), _reordered.end());
    // Unnamed children follow in their old relative order, above the named ones.
    for (qorkit::Ref<DisplayObject>& child : _children)
        if (!child->_ordering) _reordered.push_back(std::move(child));
    for (DisplayObject* child : bottom) child->_ordering = false;
    _children.swap(_reordered);
    // Releases the references left in the old list but keeps its storage for the next reordering.
    _reordered.clear();
    _currentSlots = 0;
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    // Starts at the child itself, so a container contains itself.
    for (const DisplayObject* p = child; p; p = p->get_parent())
        if (p == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::_hitTarget(double x, double y) {
    if (!get_visible()) return nullptr;
    bool hit = false;
    const auto& children = _childList();
    // Goes from the top down, so the frontmost hit wins.
    for (auto it = children.rbegin(); it != children.rend() && !hit; ++it) {
        DisplayObject* c = it->get();
        if (!c->get_visible()) continue;
        if (c->_isInteractive()) {
            if (DisplayObject* t = c->_hitTarget(x, y)) {
                // With mouseChildren off, a hit on a descendant makes this container the target
                // instead.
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
    // A hit with mouseEnabled off gives null, so the parent goes on to look at what lies beneath.
    return hit && get_mouseEnabled() ? this : nullptr;
}

void DisplayObjectContainer::_collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const {
    DisplayObject::_collectBounds(toSpace, acc, any);
    for (const auto& c : _childList()) {
        // The child's matrix applies first, then the way to the target space. Hidden children
        // count towards the bounds as well.
        geom::Matrix m = c->_matrix();
        m.concat(toSpace);
        c->_collectBounds(m, acc, any);
    }
}

bool DisplayObjectContainer::_hitTestDeep(double rootX, double rootY, bool shapeFlag) const {
    if (DisplayObject::_hitTestDeep(rootX, rootY, shapeFlag)) return true;
    const auto& children = _childList();
    // Visibility is not consulted here, unlike in _hitTarget.
    return std::any_of(children.begin(), children.end(),
                       [&](const auto& c) { return c->_hitTestDeep(rootX, rootY, shapeFlag); });
}

void DisplayObjectContainer::_setStageDeep(Stage* stage) {
    DisplayObject::_setStageDeep(stage);
    for (const auto& c : _childList()) c->_setStageDeep(stage);
}

int DisplayObjectContainer::_indexOf(const DisplayObject* child) const {
    const int slot = child->_slot;
    // The pointer comparison is needed because _slot may date from another parent or an earlier
    // order.
    if (slot < _currentSlots && _children[slot].get() == child) return slot;
    // Renumbering once after a shift keeps the later look-ups O(1).
    for (int i = _currentSlots; i < static_cast<int>(_children.size()); ++i)
        if (_children[i]) _children[i]->_slot = i;
    // After an insert at 1 among 4 children, the first look-up past the correct range renumbers
    // positions 1 to 4 and sets this to 5. The child must be in the list, or the slot returned
    // means nothing.
    _currentSlots = static_cast<int>(_children.size());
    return child->_slot;
}

}  // namespace nme::display
