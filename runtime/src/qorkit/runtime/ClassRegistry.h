// Classes that data or code names by text: each registers its full dotted name as written, its base
// class, its factories (no arguments, one Dynamic, or a list of Dynamic arguments), its static
// `propertyClass` where it has one, and its named numeric properties. A call site that creates a
// class from data names the base it accepts, and anything else is refused with a clear error.
//
// Registration sits next to the class, in its .cpp:
//   QORKIT_REGISTER_CLASS(ClassRegistry::define<MagicEffect>("kqcore.objects.MagicEffect",
//                                                          "kqcore.objects.Effect").factory());
// A static library drops an object file nothing refers to, so a class reached only through the
// registry needs its library linked whole (WHOLE_ARCHIVE) or another reference to its file.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace qorkit {

class PropertyTable;

class ClassRegistry {
public:
    using Factory = std::function<Ref<RefCounted>()>;
    using DynamicFactory = std::function<Ref<RefCounted>(const Dynamic&)>;
    using ArgsFactory = std::function<Ref<RefCounted>(const std::vector<Dynamic>&)>;
    // An operation of an instance reached by name, with dynamic arguments.
    using Method = std::function<Dynamic(RefCounted& self, const std::vector<Dynamic>& args)>;

    struct ClassInfo {
        std::string name;
        std::string baseName;  // "" for a root class
        Factory factory;
        DynamicFactory dynamicFactory;
        ArgsFactory argsFactory;
        std::optional<std::string> propertyClass;
        const PropertyTable* properties = nullptr;
        // Class-level operations reached by name, e.g. a self-test run as "runTests".
        std::map<std::string, Dynamic::Function, std::less<>> staticMethods;
        std::map<std::string, Method, std::less<>> methods;
    };

    // Fills in one class's entry; returned by define<T>().
    template <class T>
    class Builder {
    public:
        explicit Builder(ClassInfo& info) : _info(&info) {}
        // make<T>() (runs init() where T has one).
        Builder& factory() {
            _info->factory = [] { return Ref<RefCounted>(make<T>()); };
            return *this;
        }
        // make<T>(const Dynamic&).
        Builder& dynamicFactory() {
            _info->dynamicFactory = [](const Dynamic& d) { return Ref<RefCounted>(make<T>(d)); };
            return *this;
        }
        // make<T>(const std::vector<Dynamic>&).
        Builder& argsFactory() {
            _info->argsFactory = [](const std::vector<Dynamic>& a) { return Ref<RefCounted>(make<T>(a)); };
            return *this;
        }
        Builder& factory(Factory f) { return _info->factory = std::move(f), *this; }
        Builder& dynamicFactory(DynamicFactory f) { return _info->dynamicFactory = std::move(f), *this; }
        Builder& argsFactory(ArgsFactory f) { return _info->argsFactory = std::move(f), *this; }
        Builder& propertyClass(std::string name) { return _info->propertyClass = std::move(name), *this; }
        Builder& properties(const PropertyTable& table) { return _info->properties = &table, *this; }
        Builder& staticMethod(std::string name, Dynamic::Function f) {
            return _info->staticMethods[std::move(name)] = std::move(f), *this;
        }
        // The method receives the object as a T.
        template <class F>
        Builder& method(std::string name, F f) {
            _info->methods[std::move(name)] = [f = std::move(f)](RefCounted& self, const std::vector<Dynamic>& args) {
                return Dynamic(f(static_cast<T&>(self), args));
            };
            return *this;
        }

    private:
        ClassInfo* _info;
    };

    static ClassRegistry& instance();

    // Registers (or replaces) a class; T's run-time type is remembered for nameOf().
    template <class T>
    static Builder<T> define(std::string name, std::string baseName = {}) {
        return Builder<T>(instance()._add(std::move(name), std::move(baseName), typeid(T)));
    }
    // Removes a class (for tests that register their own).
    static void undefine(std::string_view name);

    const ClassInfo* find(std::string_view name) const;
    // True when `name` is `baseName` or inherits from it through registered classes.
    bool isInstanceOf(std::string_view name, std::string_view baseName) const;
    // The registered dotted name of an object's class, "" when its class is not registered.
    std::string nameOf(const RefCounted& object) const;
    // The registered dotted name of a C++ class, "" when it is not registered.
    std::string nameOf(std::type_index type) const;
    template <class T>
    std::string nameOf() const { return nameOf(std::type_index(typeid(T))); }
    // The nearest property table along the class and its bases, null when none has one.
    const PropertyTable* propertyTable(std::string_view name) const;

    // Creates a class by name, accepting only `acceptedBase` and its subclasses. Throws qorkit::Error
    // for an unknown class, one outside the accepted base, or one without that kind of factory.
    Ref<RefCounted> create(std::string_view name, std::string_view acceptedBase) const;
    Ref<RefCounted> create(std::string_view name, std::string_view acceptedBase, const Dynamic& arg) const;
    Ref<RefCounted> create(std::string_view name, std::string_view acceptedBase,
                           const std::vector<Dynamic>& args) const;
    // The same, as a T (the accepted base's C++ class).
    template <class T, class... A>
    Ref<T> createAs(std::string_view name, std::string_view acceptedBase, const A&... args) const {
        Ref<T> r = cast<T>(create(name, acceptedBase, args...));
        if (!r) throw Error("Class \"" + std::string(name) + "\" does not make a " + std::string(acceptedBase));
        return r;
    }

    // Argument i of an args factory as a number; 0 when it is missing or not a number.
    static double numberArg(const std::vector<Dynamic>& args, std::size_t i) {
        return i < args.size() && args[i].isNumber() ? args[i].asFloat() : 0.0;
    }

    // Calls a class-level operation by class and operation name. Throws qorkit::Error for an unknown
    // class or operation.
    Dynamic callStatic(std::string_view name, std::string_view method, const std::vector<Dynamic>& args = {}) const;
    // Calls an instance operation by name, found on the object's registered class or its bases.
    // Throws qorkit::Error for an object of no registered class or an unknown operation.
    Dynamic call(RefCounted& object, std::string_view method, const std::vector<Dynamic>& args = {}) const;

    struct Registered {};

private:
    ClassInfo& _add(std::string name, std::string baseName, std::type_index type);
    const ClassInfo& _accepted(std::string_view name, std::string_view acceptedBase) const;

    std::map<std::string, ClassInfo, std::less<>> _classes;
    std::map<std::type_index, std::string> _names;
};

namespace detail {
template <class T>
ClassRegistry::Registered registered(const ClassRegistry::Builder<T>&) { return {}; }
}  // namespace detail

}  // namespace qorkit

#define QORKIT_CONCAT_(a, b) a##b
#define QORKIT_CONCAT(a, b) QORKIT_CONCAT_(a, b)
// Runs a registration once at start-up; the argument is a ClassRegistry::define<T>(...) chain.
// Named by __COUNTER__, not the line: files compiled several to a unit may register on one line.
#define QORKIT_REGISTER_CLASS(...)                                                                   \
    [[maybe_unused]] static const ::qorkit::ClassRegistry::Registered QORKIT_CONCAT(_qorkitClass_, \
                                                                                  __COUNTER__) =   \
        ::qorkit::detail::registered(__VA_ARGS__)
