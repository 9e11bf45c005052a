// Walks an SLL; remove() takes out the element next() returned last, and the walk goes on.
#pragma once

#include "qorkit/support/SLLNode.h"

namespace qorkit::support {

template <class T>
class SLLIterator {
public:
    SLL<T>* _f = nullptr;
    Ref<SLLNode<T>> _walker;
    Ref<SLLNode<T>> _hook;

    SLLIterator() = default;
    explicit SLLIterator(SLL<T>* list);

    bool hasNext() const { return bool(_walker); }
    T next() {
        _hook = _walker;
        _walker = _walker->next;
        return _hook->val;
    }
    SLLIterator& reset();
    // At most once after each next().
    void remove();
};

}  // namespace qorkit::support
