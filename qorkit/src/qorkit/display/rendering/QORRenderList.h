// The ordered set of visuals one world draws, kept in ascending world z index (equal z in order of
// adding) as a linked list of pooled nodes. Changes of z only flag the list; sort() re-orders it
// once before a draw with a stable merge sort on the links. A mirroring context attached as
// `_domContext` is told of every change.
//
// Adding and removing cost O(log d) for d distinct z values: each visual points at the node of the
// list it was last added to, and the list keeps the first and last node of every run of equal z,
// keyed by the z each node was placed or last sorted with.
//
// A world may set `overlayZ`: visuals fixed to the screen (scroll ratio 0) from that z up then form
// an overlay (a HUD, and what covers it) drawn above every visual that moves with the camera, whatever
// z the scenery was given; within each part the order stays that of z.
#pragma once

#include "qorkit/display/rendering/IDOMContext.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/support/QORPool.h"
#include "qorkit/support/RecyclingAllocator.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace qorkit::display {
class QORVisual;
}

namespace qorkit::display::rendering {

class QORRenderList;

class QORRenderListNode : public RefCounted {
public:
    QORRenderListNode* next = nullptr;
    QORRenderListNode* prev = nullptr;
    QORVisual* visual = nullptr;        // retained by the list while the node is linked
    QORRenderList* owner = nullptr;     // the list the node is linked in
    std::int64_t key = 0;               // the sort key the node was placed with
    // Its visual's world z, lifted above every z when the visual belongs to the owner's overlay.
    std::int64_t sortKey() const;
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
    // Links without telling the context or counting; the caller keeps the z runs in order.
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
    std::optional<int> overlayZ;

private:
    struct Run {
        QORRenderListNode* first = nullptr;
        QORRenderListNode* last = nullptr;
    };
    using Runs = std::map<std::int64_t, Run, std::less<std::int64_t>,
                          support::RecyclingAllocator<std::pair<const std::int64_t, Run>>>;

    QORRenderListNode* _find(const QORVisual* visual) const;
    void _unlink(QORRenderListNode* node);
    void _rebuildRuns();
    void _release(QORRenderListNode* node);

    Runs _runs;
    // Nodes whose visual has since been added to another list, so only a scan finds them.
    int _untracked = 0;
    QORRenderListIterator _iteratorStorage;
};

}  // namespace qorkit::display::rendering
