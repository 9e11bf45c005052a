// Keeping the framework display list in step with the render lists drawn.
#include "qorkit/sys/flash/DisplayListContext.h"

#include "nme/app/Lib.h"
#include "nme/display/Stage.h"
#include "nme/utils/Prefetch.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"

namespace qorkit::sys::flash {

using display::QORVisual;
using display::rendering::QORRenderList;

namespace {

// How far ahead of the visual being placed its data is asked for, in three steps, each reading
// pointers the step before brought in: the visual, then its transform and node, then what the
// transform links to (its vectors and its parent, the owner's transform).
constexpr int kVisualsAhead = 12;
constexpr int kTransformsAhead = 7;
constexpr int kLinksAhead = 3;

display::rendering::QORRenderListNode* advance(display::rendering::QORRenderListNode* at, int steps) {
    for (; at && steps > 0; --steps) at = at->next;
    return at;
}

void prefetchVisual(const QORVisual& visual) {
    __builtin_prefetch(&visual);
    __builtin_prefetch(&visual.node);
    __builtin_prefetch(&visual._transform);
}

void prefetchTransformAndNode(const QORVisual& visual) {
    if (visual._transform) nme::utils::prefetchBytes(visual._transform.get(), sizeof(geom::QORTransform));
    // The placement, alpha and visibility the draw writes lie at the display object's start.
    if (const Node* node = visual.node.get())
        nme::utils::prefetchBytes(static_cast<const nme::display::DisplayObject*>(node),
                                  nme::display::DisplayObject::kFrameFieldsBytes);
}

void prefetchTransformLinks(const QORVisual& visual) {
    if (!visual._transform) return;
    const geom::QORTransform& t = *visual._transform;
    __builtin_prefetch(t.anchor.get());
    __builtin_prefetch(t._position.get());
    __builtin_prefetch(t._scale.get());
    if (t.parent) nme::utils::prefetchBytes(t.parent, sizeof(geom::QORTransform));
}

}  // namespace

nme::display::Stage* DisplayListContext::_stage() const {
    if (_nativeContext) {
        if (nme::display::Stage* s = _nativeContext->_asStage()) return s;
        if (nme::display::Stage* s = _nativeContext->get_stage()) return s;
    }
    return nme::Lib::stage();
}

void DisplayListContext::init(nme::display::DisplayObjectContainer* nativeContext) {
    _nativeContext = nativeContext;
    _bars = make<Node>();
    nme::display::Stage* stage = _stage();
    const bool isStage = nativeContext && nativeContext->_asStage();
    if (nativeContext && !isStage && nativeContext->get_width() != 0) {
        width = static_cast<int>(nativeContext->get_width());
        height = static_cast<int>(nativeContext->get_height());
    } else if (stage) {
        width = stage->get_stageWidth();
        height = stage->get_stageHeight();
    }
    if (stage) stage->set_color(0xFF000000);
}

DisplayListContext::~DisplayListContext() {
    for (const Ref<QORRenderList>& list : _renderlists)
        if (list->_domContext == this) list->_domContext = nullptr;
}

void DisplayListContext::_park(Node* node) {
    node->set_x(PARKED);
    node->set_y(PARKED);
    _nativeContext->addChild(Ref<nme::display::DisplayObject>(node));
}

void DisplayListContext::_raiseBars() {
    _nativeContext->setChildIndex(_bars.get(), _nativeContext->get_numChildren() - 1);
    _barsDirty = false;
}

void DisplayListContext::draw(QORRenderList& list, QORCamera& camera, uint32_t clearColor) {
    QORContext::draw(list, camera, clearColor);
    if (clearColor != _lastClearColor) {
        if (nme::display::Stage* stage = _stage()) stage->set_color(clearColor);
        _lastClearColor = clearColor;
    }
    if (list._domContext != this) {
        if (list._domContext) list._domContext->flush();
        addList(list);
        if (_clearOverlay) {
            _nativeContext->removeChild(_clearOverlay.get());
            _clearOverlay = nullptr;
        }
        list._domContext = this;
        // The bars were drawn for this frame by the base draw above; parking them here would hide
        // them until the next resize, so they go on top where they belong.
        _bars->set_x(0);
        _bars->set_y(0);
        _nativeContext->addChild(_bars);
        _raiseBars();
    } else {
        if (_orderDirty) _matchOrder(list);
        if (_barsDirty) _raiseBars();
    }
    _tempRect2.set(0, 0, camera.viewportWidth, camera.viewportHeight);
    const geom::QORRect& cameraBounds = camera.get_worldViewportBounds();
    frameVisualCount = 0;
    // Visuals, their transforms and nodes lie apart in memory: asking for the coming ones early
    // hides most of the wait for them (a frame of many sprites is mostly that wait).
    display::rendering::QORRenderListNode* visualAhead = advance(list._head, kVisualsAhead);
    display::rendering::QORRenderListNode* transformAhead = advance(list._head, kTransformsAhead);
    display::rendering::QORRenderListNode* linksAhead = advance(list._head, kLinksAhead);
    auto& it = list.iterator();
    while (it.hasNext()) {
        if (visualAhead) {
            __builtin_prefetch(visualAhead->next);
            prefetchVisual(*visualAhead->visual);
            visualAhead = visualAhead->next;
        }
        if (transformAhead) {
            prefetchTransformAndNode(*transformAhead->visual);
            transformAhead = transformAhead->next;
        }
        if (linksAhead) {
            prefetchTransformLinks(*linksAhead->visual);
            linksAhead = linksAhead->next;
        }
        QORVisual* visual = it.next();
        Node* node = visual->node.get();
        if (!node) continue;
        if (culling && !visualIsOnScreen(*visual, cameraBounds, _tempRect2)) {
            node->set_visible(false);
            continue;
        }
        geom::QORTransform& t = visual->get_currentTransform();
        node->set_visible(visual->enabled);
        if (node->get_alpha() != t.worldAlpha) node->set_alpha(t.worldAlpha);
        node->setTransform(getScreenTransform(displayTransform, _displayAndCameraTransform, t.get_worldTransform(),
                                              *t.anchor, t.scrollRatio, camera.viewportWidth * 0.5,
                                              camera.viewportHeight * 0.5));
        ++frameVisualCount;
    }
}

void DisplayListContext::flush() {
    _lastClearColor = 0xFF000000;
    if (nme::display::Stage* stage = _stage()) stage->set_color(0xFF000000);
    _clearOverlay = make<nme::display::Sprite>();
    nme::display::Graphics& g = _clearOverlay->get_graphics();
    g.beginFill(0x000000, 1);
    g.drawRect(0, 0, width, height);
    g.endFill();
    _nativeContext->addChild(_clearOverlay);
    _bars->get_graphics().clear();
    // The bars were just cleared: the next draw rebuilds the display transforms, which redraws them.
    _dirty = true;
    for (const Ref<QORRenderList>& list : _renderlists) list->_domContext = nullptr;
    _renderlists.clear();
    // From the top down (the overlay, last, stays): each removal then shifts nothing. At most one
    // removal per child there now, so nothing a removal sets off can hold the frame here.
    for (int left = _nativeContext->get_numChildren() - 1; left > 0 && _nativeContext->get_numChildren() > 1; --left)
        _nativeContext->removeChildAt(_nativeContext->get_numChildren() - 2);
}

void DisplayListContext::updateLetterBoxing(double offsetY, double offsetX) {
    nme::display::Graphics& g = _bars->get_graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    _bars->set_x(0);
    _bars->set_y(0);
    if (offsetY > 0) {
        g.drawRect(0, 0, width, offsetY);
        g.drawRect(0, height - offsetY, width, offsetY);
    }
    if (offsetX > 0) {
        g.drawRect(0, 0, offsetX, height);
        g.drawRect(width - offsetX, 0, offsetX, height);
    }
    g.endFill();
}

void DisplayListContext::addList(QORRenderList& list) {
    Ref<QORRenderList> ref(&list);
    bool known = false;
    for (const Ref<QORRenderList>& l : _renderlists) known = known || l == ref;
    if (!known) _renderlists.push_back(ref);
    auto& it = list.iterator();
    while (it.hasNext())
        if (Node* node = it.next()->node.get()) _park(node);
    _barsDirty = true;
}

void DisplayListContext::add(Node* node) {
    if (node) _park(node);
    _barsDirty = true;
}

bool DisplayListContext::remove(Node* node) {
    if (!node || !node->get_parent()) return false;
    node->get_parent()->removeChild(node);
    return true;
}

// Re-ordering the container on every change would make adding n visuals cost O(n²); the order is
// matched once, in one pass, before the next draw reads it.
void DisplayListContext::sortToMatch(QORRenderList&) { _orderDirty = true; }

void DisplayListContext::_matchOrder(QORRenderList& list) {
    _order.clear();
    for (auto* at = list._head; at; at = at->next)
        if (Node* node = at->visual->node.get()) _order.push_back(node);
    _nativeContext->_orderChildren(_order);
    _orderDirty = false;
}

void DisplayListContext::swap(Node* oldNode, Node* newNode, QORRenderList& list) {
    if (oldNode && oldNode->get_parent()) {
        nme::display::DisplayObjectContainer* parent = oldNode->get_parent();
        const int i = parent->getChildIndex(oldNode);
        Ref<nme::display::DisplayObject> keep = parent->removeChild(oldNode);
        if (newNode) {
            newNode->setTransform(oldNode->get_transform().get_matrix());
            newNode->set_alpha(oldNode->get_alpha());
            parent->addChildAt(Ref<nme::display::DisplayObject>(newNode), i);
        }
        return;
    }
    if (newNode) _park(newNode);
    _barsDirty = true;
    sortToMatch(list);
}

}  // namespace qorkit::sys::flash
