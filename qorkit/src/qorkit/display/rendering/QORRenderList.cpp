// Adding, removing and z-sorting the pooled nodes of a render list.
#include "qorkit/display/rendering/QORRenderList.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/sys/flash/Node.h"

#include <iterator>

namespace qorkit::display::rendering {

std::int64_t QORRenderListNode::sortKey() const {
    const geom::QORTransform& t = visual->get_currentTransform();
    // The lift of 2^32 is larger than the whole 32-bit z range: even an overlay z of -2^31 gets
    // the key 2^31, one above the largest ordinary z of 2^31 - 1.
    const bool overlay = owner && owner->overlayZ && t.scrollRatio == 0 && t.worldZIndex >= *owner->overlayZ;
    return overlay ? (std::int64_t(1) << 32) + t.worldZIndex : t.worldZIndex;
}

QORVisual* QORRenderListIterator::next() {
    if (!current) return nullptr;
    QORVisual* v = current->visual;
    // Advances before handing the visual out, so the iterator no longer points at the node just
    // visited.
    current = current->next;
    return v;
}

support::QORPool<QORRenderListNode>& QORRenderList::NODES() {
    static support::QORPool<QORRenderListNode> pool(200, true);
    return pool;
}

QORRenderList::~QORRenderList() { clear(); }

QORRenderListNode* QORRenderList::_find(const QORVisual* visual) const {
    // The visual remembers only the node of the list it was last added to. If that is another
    // list, a scan is needed, but only when this list has untracked nodes at all.
    QORRenderListNode* tracked = visual->_renderNode;
    if (tracked && tracked->owner == this) return tracked;
    if (_untracked == 0) return nullptr;
    for (QORRenderListNode* at = _head; at; at = at->next)
        if (at->visual == visual) return at;
    return nullptr;
}

bool QORRenderList::add(QORVisual* visual) {
    if (!visual || _find(visual)) return false;
    // Linked nodes are held by the list through one manual reference each.
    QORRenderListNode* node = NODES().get().detach();
    node->visual = visual;
    // Set before sortKey() is called, which reads the owner's overlayZ.
    node->owner = this;
    visual->retain();
    // The back-pointer is about to move to this list, so the other list must count its node as
    // untracked or it would no longer find the visual.
    if (QORRenderListNode* elsewhere = visual->_renderNode) ++elsewhere->owner->_untracked;
    visual->_renderNode = node;

    // After the last node whose z is not greater: equal z keep the order of adding.
    const std::int64_t z = node->sortKey();
    node->key = z;
    // With runs at 0 and 10, a key of 5 finds the run at 10 and goes after the last node of run 0;
    // a key of 10 finds the end and goes after the last node of run 10.
    auto above = _runs.upper_bound(z);
    insertNode(node, above == _runs.begin() ? nullptr : std::prev(above)->second.last);
    // An existing run is left as it is by try_emplace and then only gets a new last node; a new
    // run starts and ends with this node.
    Run& run = _runs.try_emplace(above, z, Run{node, node})->second;
    run.last = node;

    ++length;
    if (_domContext) {
        _domContext->add(visual->node.get());
        _domContext->sortToMatch(*this);
    }
    return true;
}

void QORRenderList::insertNode(QORRenderListNode* node, QORRenderListNode* after) {
    node->prev = after;
    if (after) {
        node->next = after->next;
        after->next = node;
    } else {
        node->next = _head;
        _head = node;
    }
    if (node->next) node->next->prev = node;
    // Also true for an empty list, where both are null, so the first node becomes head and tail.
    if (after == _tail) _tail = node;
}

void QORRenderList::_unlink(QORRenderListNode* node) {
    // Looked up by the stored key, not sortKey(), because the visual's z may have changed since
    // the node was placed. The run is adjusted while the node's links are still intact.
    auto it = _runs.find(node->key);
    if (it != _runs.end()) {
        Run& run = it->second;
        if (run.first == node && run.last == node) _runs.erase(it);
        else if (run.first == node) run.first = node->next;
        else if (run.last == node) run.last = node->prev;
    }
    if (node->prev) node->prev->next = node->next;
    else _head = node->next;
    if (node->next) node->next->prev = node->prev;
    else _tail = node->prev;
}

void QORRenderList::_release(QORRenderListNode* node) {
    QORVisual* v = node->visual;
    // Either the back-pointer was to this node and is cleared, or the node was counted as
    // untracked and leaves that count.
    if (v && v->_renderNode == node) v->_renderNode = nullptr;
    else if (v) --_untracked;
    node->next = node->prev = nullptr;
    node->visual = nullptr;
    node->owner = nullptr;
    // Takes a counted reference before giving up the manual one, so the count does not reach zero
    // on the way to the pool.
    Ref<QORRenderListNode> back(node);
    node->release();
    NODES().dispose(std::move(back));
    // Comes last, as it may drop the final reference to the visual.
    if (v) v->release();
}

void QORRenderList::remove(QORVisual* visual) {
    // Ends a walk in progress, which might otherwise continue from a node that has gone back to
    // the pool.
    if (_iterator) _iterator->current = nullptr;
    QORRenderListNode* at = visual ? _find(visual) : nullptr;
    if (!at) return;
    if (_domContext) _domContext->remove(visual->node.get());
    _unlink(at);
    _release(at);
    --length;
}

void QORRenderList::sort() {
    if (!_needsSort || length == 0) return;
    _needsSort = false;
    // Bottom-up merge sort over the links: runs of 1, 2, 4, ... merged pairwise, left first on ties.
    QORRenderListNode* list = _head;
    QORRenderListNode* tail = nullptr;
    for (int run = 1;; run *= 2) {
        QORRenderListNode* p = list;
        list = nullptr;
        tail = nullptr;
        int merges = 0;
        while (p) {
            ++merges;
            QORRenderListNode* q = p;
            int psize = 0;
            for (int i = 0; i < run && q; ++i) {
                ++psize;
                q = q->next;
            }
            int qsize = run;
            while (psize > 0 || (qsize > 0 && q)) {
                QORRenderListNode* e;
                if (psize == 0) {
                    e = q, q = q->next, --qsize;
                } else if (qsize == 0 || !q || p->sortKey() <= q->sortKey()) {
                    // Taking the left node on equal keys is what keeps the order of adding. Keys
                    // 3, 1, 2, 1 become 1, 3, 1, 2 after the first pass and 1, 1, 2, 3 after the
                    // second.
                    e = p, p = p->next, --psize;
                } else {
                    e = q, q = q->next, --qsize;
                }
                if (tail) tail->next = e;
                else list = e;
                tail = e;
            }
            p = q;
        }
        tail->next = nullptr;
        // A pass with a single merge has joined the whole list, so it is sorted.
        if (merges <= 1) break;
    }
    _head = list;
    _tail = tail;
    // The merge maintains only the next links; this restores prev, the stored keys and the runs,
    // which add() and _unlink() rely on.
    _rebuildRuns();
    if (_domContext) _domContext->sortToMatch(*this);
}

void QORRenderList::_rebuildRuns() {
    _runs.clear();
    QORRenderListNode* prev = nullptr;
    for (QORRenderListNode* at = _head; at; prev = at, at = at->next) {
        at->prev = prev;
        at->key = at->sortKey();
        if (prev && prev->key == at->key) _runs.rbegin()->second.last = at;
        else _runs.emplace_hint(_runs.end(), at->key, Run{at, at});
    }
}

void QORRenderList::swapNodes(sys::flash::Node* oldNode, sys::flash::Node* newNode) {
    if (_domContext) _domContext->swap(oldNode, newNode, *this);
}

int QORRenderList::indexOf(const QORVisual* visual) const { return visual && _find(visual) ? 0 : -1; }

QORRenderListIterator& QORRenderList::iterator() {
    if (!_iterator) _iterator = &_iteratorStorage;
    _iterator->current = _head;
    return *_iterator;
}

void QORRenderList::clear() {
    if (_iterator) _iterator->current = nullptr;
    // From the top: a mirroring context then takes each node off the end of its child list.
    QORRenderListNode* at = _tail;
    // The list already reads as empty while the context is told and visuals are released.
    _head = _tail = nullptr;
    length = 0;
    _runs.clear();
    while (at) {
        // Read first, because _release() clears the node's links.
        QORRenderListNode* previous = at->prev;
        if (_domContext && at->visual) _domContext->remove(at->visual->node.get());
        _release(at);
        at = previous;
    }
}

void QORRenderList::dispose() {
    // Runs while the context is still attached, so that it hears of the removals.
    clear();
    _domContext = nullptr;
    _iterator = nullptr;
}

}  // namespace qorkit::display::rendering
