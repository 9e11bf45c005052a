// One node of the pooled singly linked list SLL. Nodes are reference counted and own their
// successor, so a walker that stands on a removed node can still follow its old links.
#pragma once

#include <string>
#include <utility>

#include "qorkit/runtime/Ref.h"

namespace qorkit::support {

template <class T>
class SLL;

template <class T>
class SLLNode : public RefCounted {
public:
    T val{};
    Ref<SLLNode> next;
    SLL<T>* _list = nullptr;

    SLLNode() = default;
    SLLNode(T x, SLL<T>* list) : val(std::move(x)), _list(list) {}
    // Frees a chain of nodes that nobody else holds without recursing down it.
    ~SLLNode() override {
        Ref<SLLNode> n = std::move(next);
        while (n && n->refCount() == 1) n = std::move(n->next);
    }

    bool hasNext() const { return bool(next); }
    const T& nextVal() const { return next->val; }
    SLL<T>* getList() const { return _list; }
    // Removes this node from its list as the list's unlink does; returns the node that followed.
    Ref<SLLNode> unlink() { return _list->unlink(this); }
    // Links `node` right after this one; the list's length and tail are not touched.
    void _insertAfter(SLLNode* node) {
        node->next = std::move(next);
        next = Ref<SLLNode>(node);
    }
    void free() {
        val = T{};
        next.reset();
    }
    std::string toString() const;
};

}  // namespace qorkit::support

#include "qorkit/support/SLLText.h"

template <class T>
std::string qorkit::support::SLLNode<T>::toString() const {
    return "{ SLLNode " + detail::sllText(val) + " }";
}
