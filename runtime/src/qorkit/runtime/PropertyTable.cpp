/*
 * Keeps each table's properties in a flat list and finds them by linear search, nearest table
 * first. get and set both go through _require, so an unknown name throws before a getter or setter
 * runs.
 */
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit {

PropertyTable& PropertyTable::add(std::string name, Getter get, Setter set) {
    // Adding a name again replaces its accessors in place, which keeps names unique within a
    // table.
    for (Property& p : _properties) {
        if (p.name == name) {
            p.get = std::move(get);
            p.set = std::move(set);
            return *this;
        }
    }
    _properties.push_back({std::move(name), std::move(get), std::move(set)});
    return *this;
}

// The returned pointer holds only until an add grows the vector of the table it points into.
const PropertyTable::Property* PropertyTable::find(std::string_view name) const {
    for (const PropertyTable* t = this; t; t = t->_parent) {
        for (const Property& p : t->_properties) {
            if (p.name == name) return &p;
        }
    }
    return nullptr;
}

const PropertyTable::Property& PropertyTable::_require(std::string_view name) const {
    const Property* p = find(name);
    if (!p) throw Error("No numeric property \"" + std::string(name) + "\"");
    return *p;
}

double PropertyTable::get(const RefCounted& target, std::string_view name) const {
    return _require(name).get(target);
}

void PropertyTable::set(RefCounted& target, std::string_view name, double value) const {
    _require(name).set(target, value);
}

}  // namespace qorkit
