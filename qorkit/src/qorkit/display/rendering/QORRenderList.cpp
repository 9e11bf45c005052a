// Adding, removing and z-sorting the pooled nodes of a render list.
#include "qorkit/display/rendering/QORRenderList.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Node.h"

namespace qorkit::display::rendering {

int QORRenderListNode::get_zIndex() const { return visual->get_currentTransform().worldZIndex; }

QORVisual* QORRenderListIterator::next() {
    if (!current) return nullptr;
    QORVisual* v = current->visual;
    current = current->next;
    return v;
}

support::QORPool<QORRenderListNode>& QORRenderList::NODES() {
    static support::QORPool<QORRenderListNode> pool(200, true);
    return pool;
}

QORRenderList::~QORRenderList() { clear(); }

bool QORRenderList::add(QORVisual* visual) {
    if (!visual || indexOf(visual) == 0) return false;
    // Linked nodes are held by the list through one manual reference each.
    QORRenderListNode* node = NODES().get().detach();
    node->visual = visual;
    visual->retain();
    const int z = visual->get_currentTransform().worldZIndex;
    if (!_head) {
        _head = _tail = node;
    } else {
        QORRenderListNode* prev = nullptr;
        QORRenderListNode* at = _head;
        while (at && at->get_zIndex() <= z) {
            prev = at;
            at = at->next;
        }
        insertNode(node, prev);
    }
    ++length;
    if (_domContext) {
        _domContext->add(visual->node.get());
        _domContext->sortToMatch(*this);
    }
    return true;
}

void QORRenderList::insertNode(QORRenderListNode* node, QORRenderListNode* after) {
    if (after) {
        node->next = after->next;
        after->next = node;
    } else {
        node->next = _head;
        _head = node;
    }
    if (after == _tail) _tail = node;
}

void QORRenderList::_release(QORRenderListNode* node) {
    QORVisual* v = node->visual;
    node->next = nullptr;
    node->visual = nullptr;
    Ref<QORRenderListNode> back(node);
    node->release();
    NODES().dispose(std::move(back));
    if (v) v->release();
}

void QORRenderList::remove(QORVisual* visual) {
    if (_iterator) _iterator->current = nullptr;
    QORRenderListNode* prev = nullptr;
    QORRenderListNode* at = _head;
    while (at && at->visual != visual) {
        prev = at;
        at = at->next;
    }
    if (!at) return;
    if (_domContext) _domContext->remove(visual->node.get());
    if (prev) {
        prev->next = at->next;
        if (_tail == at) _tail = prev;
    } else {
        _head = at->next;
        if (!_head) _tail = nullptr;
    }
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
                } else if (qsize == 0 || !q || p->get_zIndex() <= q->get_zIndex()) {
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
        if (merges <= 1) break;
    }
    _head = list;
    _tail = tail;
    if (_domContext) _domContext->sortToMatch(*this);
}

void QORRenderList::swapNodes(sys::flash::Node* oldNode, sys::flash::Node* newNode) {
    if (_domContext) _domContext->swap(oldNode, newNode, *this);
}

int QORRenderList::indexOf(const QORVisual* visual) const {
    for (QORRenderListNode* at = _head; at; at = at->next)
        if (at->visual == visual) return 0;
    return -1;
}

QORRenderListIterator& QORRenderList::iterator() {
    if (!_iterator) _iterator = &_iteratorStorage;
    _iterator->current = _head;
    return *_iterator;
}

void QORRenderList::clear() {
    if (_iterator) _iterator->current = nullptr;
    QORRenderListNode* at = _head;
    _head = _tail = nullptr;
    length = 0;
    while (at) {
        QORRenderListNode* next = at->next;
        if (_domContext && at->visual) _domContext->remove(at->visual->node.get());
        _release(at);
        at = next;
    }
}

void QORRenderList::dispose() {
    clear();
    _domContext = nullptr;
    _iterator = nullptr;
}

}  // namespace qorkit::display::rendering
