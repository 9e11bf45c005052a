// A fixed array of ready-made objects handed out in turn: each getNext() advances one slot and
// wraps after the last. The pool never grows and does not track which objects are in use.
#pragma once

#include <functional>
#include <vector>

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/IntMath.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::support {

// T is an object type (slots hold Ref<T>); QORRingPool<> holds dynamic values.
template <class T = Dynamic>
class QORRingPool : public RefCounted {
public:
    using Value = std::conditional_t<std::is_same_v<T, Dynamic>, Dynamic, Ref<T>>;

    std::vector<Value> _objects;
    int _currentIndex = -1;

    QORRingPool() = default;
    explicit QORRingPool(int size, const std::string& className = {}, const std::vector<Dynamic>& args = {}) {
        if (size != 0) initSize(size);
        if (!className.empty()) initWithClass(className, args);
    }

    int get_length() const { return static_cast<int>(_objects.size()); }
    // The object handed out last; empty before the first.
    Value get_current() const { return _currentIndex < 0 ? Value() : _objects[static_cast<std::size_t>(_currentIndex)]; }

    void initSize(int size) {
        _objects.assign(size > 0 ? static_cast<std::size_t>(size) : 0, Value());
    }
    // Every slot gets a new instance of the class made by name; an instance of another type is null.
    QORRingPool& initWithClass(const std::string& className, const std::vector<Dynamic>& args = {}) {
        return initWithFactory([&]() -> Value {
            const ClassRegistry::ClassInfo* info = ClassRegistry::instance().find(className);
            if (!info) throw Error("Unknown class \"" + className + "\"");
            Ref<RefCounted> made = info->argsFactory ? info->argsFactory(args) : info->factory ? info->factory() : nullptr;
            if constexpr (std::is_same_v<T, Dynamic>) return Dynamic(made);
            else return cast<T>(made);
        });
    }
    // Slots in index order from the factory.
    QORRingPool& initWithFactory(const std::function<Value()>& factory) {
        for (auto& slot : _objects) slot = factory();
        return *this;
    }
    template <class Iterable>
    QORRingPool& initWithObjects(const Iterable& objects) {
        std::size_t n = 0;
        for (const auto& o : objects) (void)o, ++n;
        _objects.assign(n, Value());
        std::size_t i = 0;
        for (const auto& o : objects) _objects[i++] = Value(o);
        return *this;
    }

    // Throws "Mod by 0 Error." for a pool without slots.
    Value getNext() {
        _currentIndex = imod(_currentIndex + 1, get_length());
        return _objects[static_cast<std::size_t>(_currentIndex)];
    }
    // The next object in turn that passes, trying each slot at most once; empty when none does.
    Value getNextConforms(const std::function<bool(const Value&)>& predicate) {
        for (int i = 0; i < get_length(); ++i) {
            Value v = getNext();
            if (predicate(v)) return v;
        }
        return Value();
    }
    Value get(int index) const { return _objects[static_cast<std::size_t>(index)]; }
    Value set(int index, Value value) { return _objects[static_cast<std::size_t>(index)] = std::move(value); }
    typename std::vector<Value>::const_iterator begin() const { return _objects.begin(); }
    typename std::vector<Value>::const_iterator end() const { return _objects.end(); }
};

}  // namespace qorkit::support
