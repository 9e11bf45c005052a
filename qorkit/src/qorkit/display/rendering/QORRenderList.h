// The ordered set of visuals one world draws, kept in ascending world z index (equal z in order of
// adding) as a singly linked list of pooled nodes. Changes of z only flag the list; sort() re-orders
// it once before a draw with a stable merge sort on the links. A mirroring context attached as
// `_domContext` is told of every change.
#pragma once

#include "qorkit/display/rendering/IDOMContext.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/support/QORPool.h"

namespace qorkit::display {
class QORVisual;
}

namespace qorkit::display::rendering {

class QORRenderListNode : public RefCounted {
public:
    QORRenderListNode* next = nullptr;
    QORVisual* visual = nullptr;  // retained by the list while the node is linked
    int get_zIndex() const;
};

class QORRenderListIterator {
public:
    explicit QORRenderListIterator(QORRenderListNode* start = nullptr) : current(start) {}
    bool hasNext() const { return current != nullptr; }
    QORVisual* next();

    QORRenderListNode* current = nullptr;
};

class QORRenderList : public RefCounted {
public:
    static support::QORPool<QORRenderListNode>& NODES();

    QORRenderList() = default;
    QORRenderList(const QORRenderList&) = delete;
    QORRenderList& operator=(const QORRenderList&) = delete;
    ~QORRenderList() override;

    // False for null or for a visual already in the list.
    bool add(QORVisual* visual);
    void remove(QORVisual* visual);
    void sort();
    QORRenderList& needsSort() {
        _needsSort = true;
        return *this;
    }
    void insertNode(QORRenderListNode* node, QORRenderListNode* after = nullptr);
    void swapNodes(sys::flash::Node* oldNode, sys::flash::Node* newNode);
    // 0 when the visual is in the list (wherever), −1 when not.
    int indexOf(const QORVisual* visual) const;
    // The one shared iterator, restarted at the head.
    QORRenderListIterator& iterator();
    int get_length() const { return length; }
    void clear();
    void dispose();

    QORRenderListNode* _head = nullptr;
    QORRenderListNode* _tail = nullptr;
    int length = 0;
    QORRenderListIterator* _iterator = &_iteratorStorage;
    bool _needsSort = false;
    IDOMContext* _domContext = nullptr;

private:
    void _release(QORRenderListNode* node);
    QORRenderListIterator _iteratorStorage;
};

}  // namespace qorkit::display::rendering
