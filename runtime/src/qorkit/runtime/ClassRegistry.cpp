/*
 * Keeps a process-wide table of classes by name, with a second map from C++ type to name.
 * Registration fills an entry through _add and the builder. Creation then looks the name up,
 * checks it against the accepted base and picks a factory, while instance calls go from the
 * object's run-time type to its name and up the chain of base names. Bases are linked by text
 * only, so they are resolved at lookup and may be registered in any order.
 */
#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit {

// Built on first use, so registrations run by static initializers of other files find it ready.
ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassInfo& ClassRegistry::_add(std::string name, std::string baseName, std::type_index type) {
    _names[type] = name;
    ClassInfo& info = _classes[name];
    // Clears an earlier registration of the name, so no factory or method of it survives. Map
    // entries do not move, so the builder's pointer stays valid while other classes are added.
    info = ClassInfo{};
    info.name = std::move(name);
    info.baseName = std::move(baseName);
    return info;
}

void ClassRegistry::undefine(std::string_view name) {
    ClassRegistry& r = instance();
    auto it = r._classes.find(name);
    if (it == r._classes.end()) return;
    // Several C++ types may have been registered under this name, so the whole map is searched.
    std::erase_if(r._names, [&](const auto& entry) { return entry.second == name; });
    r._classes.erase(it);
}

const ClassRegistry::ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = _classes.find(name);
    return it == _classes.end() ? nullptr : &it->second;
}

bool ClassRegistry::isInstanceOf(std::string_view name, std::string_view baseName) const {
    // Bounded by the number of classes, so a mistaken cycle in the bases cannot loop forever.
    std::size_t steps = 0;
    for (std::string_view n = name; !n.empty() && steps <= _classes.size(); ++steps) {
        // Tested before the lookup, so even an unregistered name matches itself; _accepted
        // therefore looks the class up first. An empty baseName matches nothing.
        if (n == baseName) return true;
        const ClassInfo* info = find(n);
        if (!info) return false;
        n = info->baseName;
    }
    return false;
}

// Uses the exact run-time type: an unregistered C++ subclass gives "" even when its base is
// registered.
std::string ClassRegistry::nameOf(const RefCounted& object) const {
    return nameOf(std::type_index(typeid(object)));
}

std::string ClassRegistry::nameOf(std::type_index type) const {
    auto it = _names.find(type);
    return it == _names.end() ? std::string() : it->second;
}

const PropertyTable* ClassRegistry::propertyTable(std::string_view name) const {
    std::size_t steps = 0;
    for (const ClassInfo* info = find(name); info && steps <= _classes.size(); ++steps) {
        if (info->properties) return info->properties;
        info = find(info->baseName);
    }
    return nullptr;
}

const ClassRegistry::ClassInfo& ClassRegistry::_accepted(std::string_view name, std::string_view acceptedBase) const {
    const ClassInfo* info = find(name);
    if (!info) throw Error("Unknown class \"" + std::string(name) + "\"");
    if (!isInstanceOf(name, acceptedBase)) {
        throw Error("Class \"" + std::string(name) + "\" is not a " + std::string(acceptedBase));
    }
    return *info;
}

Ref<RefCounted> ClassRegistry::create(std::string_view name, std::string_view acceptedBase) const {
    const ClassInfo& info = _accepted(name, acceptedBase);
    if (info.factory) return info.factory();
    // An args factory also serves creation without arguments, and receives an empty list.
    if (info.argsFactory) return info.argsFactory({});
    throw Error("Class \"" + info.name + "\" cannot be created without arguments");
}

Ref<RefCounted> ClassRegistry::create(std::string_view name, std::string_view acceptedBase, const Dynamic& arg) const {
    const ClassInfo& info = _accepted(name, acceptedBase);
    // The one-value factory is preferred here, whereas the list overload prefers the args factory.
    if (info.dynamicFactory) return info.dynamicFactory(arg);
    if (info.argsFactory) return info.argsFactory({arg});
    throw Error("Class \"" + info.name + "\" cannot be created from one value");
}

Ref<RefCounted> ClassRegistry::create(std::string_view name, std::string_view acceptedBase,
                                      const std::vector<Dynamic>& args) const {
    const ClassInfo& info = _accepted(name, acceptedBase);
    if (info.argsFactory) return info.argsFactory(args);
    // The narrower factories serve only a matching count: with just factory() registered, two
    // arguments throw.
    if (args.empty() && info.factory) return info.factory();
    if (args.size() == 1 && info.dynamicFactory) return info.dynamicFactory(args[0]);
    throw Error("Class \"" + info.name + "\" cannot be created from " + std::to_string(args.size()) +
                " arguments");
}

Dynamic ClassRegistry::callStatic(std::string_view name, std::string_view method,
                                  const std::vector<Dynamic>& args) const {
    const ClassInfo* info = find(name);
    if (!info) throw Error("Unknown class \"" + std::string(name) + "\"");
    // Only the named class is searched; unlike call, this does not go on to its bases.
    auto it = info->staticMethods.find(method);
    if (it == info->staticMethods.end())
        throw Error("Class \"" + info->name + "\" has no static method \"" + std::string(method) + "\"");
    return it->second(args);
}

Dynamic ClassRegistry::call(RefCounted& object, std::string_view method, const std::vector<Dynamic>& args) const {
    const std::string name = nameOf(object);
    if (name.empty()) throw Error("The object's class is not registered");
    std::size_t steps = 0;
    for (const ClassInfo* info = find(name); info && steps <= _classes.size(); ++steps) {
        // The search starts at the object's own class, so its method hides one of the same name in
        // a base.
        if (auto it = info->methods.find(method); it != info->methods.end()) return it->second(object, args);
        info = info->baseName.empty() ? nullptr : find(info->baseName);
    }
    throw Error("Class \"" + name + "\" has no method \"" + std::string(method) + "\"");
}

}  // namespace qorkit
