// Named numeric properties of a class, for tweens and scripts that animate a property given by name.
// Each class keeps one table (a function-local static) that names its parent class's table, so a
// lookup finds inherited properties too.
#pragma once

#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorkit {

class PropertyTable {
public:
    using Getter = std::function<double(const RefCounted&)>;
    using Setter = std::function<void(RefCounted&, double)>;
    struct Property {
        std::string name;
        Getter get;
        Setter set;
    };

    explicit PropertyTable(const PropertyTable* parent = nullptr) : _parent(parent) {}

    PropertyTable& add(std::string name, Getter get, Setter set);
    // A property read and written through member functions, e.g. &Sprite::get_x, &Sprite::set_x.
    template <class T, class V, class R>
    PropertyTable& add(std::string name, V (T::*get)() const, R (T::*set)(V)) {
        return add(
            std::move(name), [get](const RefCounted& o) { return static_cast<double>((as<T>(o).*get)()); },
            [set](RefCounted& o, double v) { (as<T>(o).*set)(static_cast<V>(v)); });
    }
    // A property that is a plain numeric field.
    template <class T, class V>
    PropertyTable& field(std::string name, V T::*member) {
        return add(
            std::move(name), [member](const RefCounted& o) { return static_cast<double>(as<T>(o).*member); },
            [member](RefCounted& o, double v) { as<T>(o).*member = static_cast<V>(v); });
    }

    // The property by name, here or in a parent table; null when there is none.
    const Property* find(std::string_view name) const;
    // Reads or writes by name; throws qorkit::Error for an unknown name.
    double get(const RefCounted& target, std::string_view name) const;
    void set(RefCounted& target, std::string_view name, double value) const;
    const PropertyTable* parent() const noexcept { return _parent; }

private:
    template <class T, class O>
    static auto& as(O& o) {
        using Target = std::conditional_t<std::is_const_v<O>, const T, T>;
        auto* t = dynamic_cast<Target*>(&o);
        if (!t) throw Error("PropertyTable: the target is not of the table's class");
        return *t;
    }
    const Property& _require(std::string_view name) const;

    const PropertyTable* _parent;
    std::vector<Property> _properties;
};

}  // namespace qorkit
