// A pool of reusable objects: available objects sit in cells of one list, emptied cells wait in
// another for the next put-back, so steady-state use allocates nothing. The most recently returned
// object is handed out first; with `autosize` an empty pool grows by 10.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <functional>
#include <utility>

namespace qorkit::support {

template <class T>
struct QORPoolNode {
    Ref<T> content;
    QORPoolNode* next = nullptr;
};

template <class T>
class QORPool {
public:
    using Node = QORPoolNode<T>;

    Node* _firstUnused = nullptr;
    Node* _firstUsed = nullptr;
    int size = 0;
    int available = 0;
    bool autosize = false;
    std::function<Ref<T>()> _factory;

    explicit QORPool(int size = 0, bool autosize = false, std::function<Ref<T>()> factory = {})
        : autosize(autosize), _factory(std::move(factory)) {
        addInstancesToPool(size);
    }
    QORPool(const QORPool&) = delete;
    QORPool& operator=(const QORPool&) = delete;
    ~QORPool() {
        _freeList(_firstUnused);
        _freeList(_firstUsed);
    }

    void addInstancesToPool(int count) {
        for (int i = 0; i < count; ++i) {
            Node* cell = new Node();
            cell->content = _factory ? _factory() : make<T>();
            cell->next = _firstUnused;
            _firstUnused = cell;
            ++size;
            ++available;
        }
    }

    // Empty when the pool is exhausted and may not grow.
    Ref<T> get() {
        if (!_firstUnused) {
            if (!autosize) return {};
            addInstancesToPool(10);
        }
        Node* cell = _firstUnused;
        _firstUnused = cell->next;
        cell->next = _firstUsed;
        _firstUsed = cell;
        --available;
        return std::exchange(cell->content, Ref<T>());
    }

    // Puts an object back. Without a spare cell a fixed-size pool has nowhere to keep it and lets it go.
    void dispose(Ref<T> object) {
        Node* cell = _firstUsed;
        if (cell) {
            _firstUsed = cell->next;
        } else {
            if (!autosize) return;
            cell = new Node();
            ++size;
        }
        cell->content = std::move(object);
        cell->next = _firstUnused;
        _firstUnused = cell;
        ++available;
    }

private:
    static void _freeList(Node* cell) {
        while (cell) delete std::exchange(cell, cell->next);
    }
};

}  // namespace qorkit::support
