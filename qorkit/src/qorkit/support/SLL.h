// The engine's singly linked list: head, tail and length, nodes handed out for constant-time
// insertion and unlinking, an optional bounded pool of spare nodes, iteration that survives removal
// of the visited element, and stable merge or insertion sorts. Without a pool a removed node keeps
// its value and its link to the next node, so a walk standing on it goes on through the old chain.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qorkit/support/SLLIterator.h"
#include "qorkit/support/SLLNode.h"

namespace qorkit::support {

template <class T>
class SLL : public RefCounted {
public:
    using Node = SLLNode<T>;
    using Compare = std::function<int(const T&, const T&)>;

    Ref<Node> head;
    Ref<Node> tail;
    int maxSize = -1;
    bool reuseIterator = false;
    int length = 0;
    int _reservedSize = 0;
    int _poolSize = 0;
    Ref<Node> _headPool;
    Ref<Node> _tailPool;

    // The maximum size is accepted and ignored.
    explicit SLL(int reservedSize = 0, int /*maxSize*/ = -1) : _reservedSize(reservedSize) {
        if (_reservedSize > 0) {
            _headPool = Ref<Node>(new Node(T{}, this));
            _tailPool = _headPool;
        }
    }
    SLL(const SLL&) = delete;
    SLL& operator=(const SLL&) = delete;
    ~SLL() override { _detachAll(); }

    Ref<Node> add(T x) {
        Ref<Node> n = _getNode(std::move(x));
        if (tail) tail->next = n;
        else head = n;
        tail = n;
        ++length;
        return n;
    }
    Ref<Node> push(T x) {
        Ref<Node> n = _getNode(std::move(x));
        n->next = head;
        head = n;
        if (!tail) tail = n;
        ++length;
        return n;
    }
    Ref<Node> insertAfter(Node* node, T x) {
        Ref<Node> n = _getNode(std::move(x));
        node->_insertAfter(n.get());
        if (tail == node) tail = n;
        ++length;
        return n;
    }
    // Nothing (null) when the node is not in this list.
    Ref<Node> insertBefore(Node* node, T x) {
        if (head == node) return push(std::move(x));
        Node* before = _getNodeBefore(node);
        if (!before) return Ref<Node>();
        return insertAfter(before, std::move(x));
    }
    // The list must not be empty.
    T removeHead() {
        Ref<Node> n = head;
        head = n->next;
        if (!head) tail.reset();
        n->next.reset();
        --length;
        return _putNode(n.get());
    }
    T removeTail() {
        Ref<Node> n = tail;
        if (head == n) {
            head.reset();
            tail.reset();
        } else {
            Node* before = _getNodeBefore(n.get());
            before->next.reset();
            tail = Ref<Node>(before);
        }
        --length;
        return _putNode(n.get());
    }
    // Takes the node out and returns the node that followed it (null for the tail); a node that is
    // not in the list is left alone.
    Ref<Node> unlink(Node* node) {
        Ref<Node> keep(node);
        Ref<Node> result = node->next;
        if (head != node && !_getNodeBefore(node)) return Ref<Node>();
        if (head == node) {
            head = node->next;
            if (length < 2) {
                head.reset();
                tail.reset();
            }
        } else {
            Node* before = _getNodeBefore(node);
            if (tail == node) {
                tail = Ref<Node>(before);
                result.reset();
            }
            before->next = result;
        }
        node->next.reset();
        --length;
        _putNode(node);
        return result;
    }
    // Removes every node holding x; answers whether any was removed.
    bool remove(const T& x) {
        if (length == 0) return false;
        int before = length;
        Ref<Node> prev = head;
        Ref<Node> n = head->next;
        while (n) {
            if (n->val == x) {
                // The removed node keeps its link, so walks standing on it go on.
                Ref<Node> next = n->next;
                prev->next = next;
                if (tail == n) tail = prev;
                --length;
                _putNode(n.get());
                n = next;
            } else {
                prev = n;
                n = n->next;
            }
        }
        if (head->val == x) {
            Ref<Node> h = head;
            head = h->next;
            if (!head) tail.reset();
            --length;
            _putNode(h.get());
        }
        return length < before;
    }
    bool contains(const T& x) const { return nodeOf(x) != nullptr; }
    Node* nodeOf(const T& x, Node* start = nullptr) const {
        for (Node* n = start ? start : head.get(); n; n = n->next.get())
            if (n->val == x) return n;
        return nullptr;
    }
    void clear(bool detachNodes = false) {
        if (detachNodes || _reservedSize > 0) {
            Ref<Node> n = head;
            while (n) {
                Ref<Node> next = std::move(n->next);
                _putNode(n.get());
                n = std::move(next);
            }
        }
        head.reset();
        tail.reset();
        length = 0;
    }
    int size() const { return length; }
    bool isEmpty() const { return length == 0; }
    SLLIterator<T> iterator() { return SLLIterator<T>(this); }

    void sort(const Compare& compare, bool byInsertion = false) {
        if (length < 2) return;
        head = byInsertion ? _insertionSort(head.get(), compare) : _mergeSort(head.get(), compare);
    }
    // Moves other's nodes to the end of this list; other's own fields are left as they are.
    void merge(SLL& other) {
        if (!other.head) return;
        for (Node* n = other.head.get(); n; n = n->next.get()) n->_list = this;
        if (tail) tail->next = other.head;
        else head = other.head;
        tail = other.tail;
        length += other.length;
    }
    Ref<SLL> concat(const SLL& other) const {
        Ref<SLL> out(new SLL());
        for (Node* n = head.get(); n; n = n->next.get()) out->add(n->val);
        for (Node* n = other.head.get(); n; n = n->next.get()) out->add(n->val);
        return out;
    }
    Ref<SLL> clone() const {
        if (!head) return Ref<SLL>(new SLL(_reservedSize));
        Ref<SLL> out(new SLL());
        for (Node* n = head.get(); n; n = n->next.get()) out->add(n->val);
        return out;
    }
    // n must not exceed length; 0 or less means every node.
    SLL& fill(const T& x, int n = 0) {
        int count = n > 0 ? n : length;
        Node* node = head.get();
        for (int i = 0; i < count && node; ++i, node = node->next.get()) node->val = x;
        return *this;
    }
    void assign(const std::function<T()>& make, int n = 0) {
        int count = n > 0 ? n : length;
        Node* node = head.get();
        for (int i = 0; i < count && node; ++i, node = node->next.get()) node->val = make();
    }
    // Drops every reference the list holds; the list is not used afterwards.
    void free() {
        Ref<Node> n = head;
        for (int i = 0; i < length && n; ++i) {
            Ref<Node> next = n->next;
            n->free();
            n = std::move(next);
        }
        for (Ref<Node> p = _headPool; p;) {
            Ref<Node> next = p->next;
            p->free();
            p = std::move(next);
        }
        head.reset();
        tail.reset();
        _headPool.reset();
        _tailPool.reset();
    }
    std::string toString() const {
        std::string s = "{ SLL size: " + std::to_string(length) + " }";
        if (length == 0) return s;
        s += "\n[ head \n";
        for (Node* n = head.get(); n; n = n->next.get()) s += "  " + detail::sllText(n->val) + "\n";
        return s + "] tail";
    }

    Ref<Node> _getNode(T x) {
        if (_reservedSize > 0 && _poolSize > 0) {
            Ref<Node> n = _headPool;
            _headPool = n->next;
            --_poolSize;
            n->val = std::move(x);
            n->next.reset();
            return n;
        }
        return Ref<Node>(new Node(std::move(x), this));
    }
    // Returns the node's value as it was.
    T _putNode(Node* node) {
        T v = node->val;
        if (_reservedSize > 0 && _poolSize < _reservedSize) {
            _tailPool->next = Ref<Node>(node);
            _tailPool = _tailPool->next;
            node->val = T{};
            node->next.reset();
            ++_poolSize;
        } else {
            node->_list = nullptr;
        }
        return v;
    }
    Node* _getNodeBefore(Node* node) const {
        Node* n = head.get();
        while (n && n->next.get() != node) n = n->next.get();
        return n;
    }
    // Bottom-up stable merge sort of the chain from `node`; sets tail, returns the new first node.
    Ref<Node> _mergeSort(Node* node, const Compare& compare) {
        // An extra reference on every node keeps it alive while links are rewritten.
        for (Node* n = node; n; n = n->next.get()) n->retain();
        Node* list = node;
        Node* last = nullptr;
        for (int k = 1;; k *= 2) {
            Node* p = list;
            list = nullptr;
            last = nullptr;
            int merges = 0;
            while (p) {
                ++merges;
                Node* q = p;
                int psize = 0;
                for (int i = 0; i < k && q; ++i) {
                    ++psize;
                    q = q->next.get();
                }
                int qsize = k;
                while (psize > 0 || (qsize > 0 && q)) {
                    Node* e;
                    if (psize == 0) { e = q; q = q->next.get(); --qsize; }
                    else if (qsize == 0 || !q) { e = p; p = p->next.get(); --psize; }
                    else if (compare(q->val, p->val) < 0) { e = q; q = q->next.get(); --qsize; }
                    else { e = p; p = p->next.get(); --psize; }
                    if (last) last->next = Ref<Node>(e);
                    else list = e;
                    last = e;
                }
                p = q;
            }
            last->next.reset();
            if (merges <= 1) break;
        }
        tail = Ref<Node>(last);
        Ref<Node> first(list);
        for (Node* n = list; n; n = n->next.get()) n->release();
        return first;
    }
    // Stable insertion sort of the values; the nodes stay where they are.
    Ref<Node> _insertionSort(Node* node, const Compare& compare) {
        std::vector<T> vals;
        for (Node* n = node; n; n = n->next.get()) vals.push_back(n->val);
        for (std::size_t i = 1; i < vals.size(); ++i) {
            T v = vals[i];
            std::size_t j = i;
            while (j > 0 && compare(v, vals[j - 1]) < 0) {
                vals[j] = vals[j - 1];
                --j;
            }
            vals[j] = std::move(v);
        }
        std::size_t i = 0;
        for (Node* n = node; n; n = n->next.get()) n->val = vals[i++];
        return Ref<Node>(node);
    }

    // Range-for over the values; the link is read after each body.
    struct Range {
        Ref<Node> n;
        const T& operator*() const { return n->val; }
        Range& operator++() { n = n->next; return *this; }
        bool operator!=(const Range& o) const { return n != o.n; }
    };
    Range begin() const { return Range{head}; }
    Range end() const { return Range{}; }

private:
    // Cuts the chain iteratively and forgets this list in every node still alive.
    void _detachAll() {
        Ref<Node> n = std::move(head);
        tail.reset();
        while (n) {
            n->_list = nullptr;
            n = std::move(n->next);
        }
        Ref<Node> p = std::move(_headPool);
        _tailPool.reset();
        while (p) {
            p->_list = nullptr;
            p = std::move(p->next);
        }
    }
};

template <class T>
SLLIterator<T>::SLLIterator(SLL<T>* list) : _f(list), _walker(list->head) {}

template <class T>
SLLIterator<T>& SLLIterator<T>::reset() {
    _walker = _f->head;
    _hook.reset();
    return *this;
}

template <class T>
void SLLIterator<T>::remove() {
    if (_hook && _hook->_list == _f) _f->unlink(_hook.get());
}

}  // namespace qorkit::support
