// The untyped signal classes and the connection in the class registry: made by name, with
// `connect`, `emit`, `disconnect`, `clear`, `hasConnections` and the connection's `dispose` called
// by name with dynamic arguments. A listener given by name is a dynamic function value.
#include "qorkit/core/NamedSignalConnection.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

namespace qorkit::core {

namespace {

using Args = std::vector<Dynamic>;

// Registers the signals under their names at static initialisation and translates between argument
// lists and typed calls. On connect, a dynamic function is checked, wrapped in a listener of the
// signal's own arity and linked; the caller gets the connection back as an object. On emit, the
// list is spread over the signal's parameters, and each listener packs them into a list again.
Dynamic::Function listenerArg(const Args& args) {
    if (args.empty() || !args[0].isFunction()) throw Error("connect wants a listener function");
    // Holds its own copy of the function value, since the listener is called long after the
    // argument list is gone.
    return [fn = args[0]](const Args& a) { return fn.call(a); };
}

// A missing argument becomes an empty value, so emitting a two-argument signal with one value
// still calls its listeners with two. Surplus arguments are ignored.
Dynamic arg(const Args& args, std::size_t i) { return i < args.size() ? args[i] : Dynamic(); }

Dynamic connection(QORSignalConnection c) { return Dynamic(make<NamedSignalConnection>(c)); }

// The connect adapter turns a list-taking function into a listener of the right arity; the emit
// adapter does the reverse for the arguments.
template <class Signal, class Connect, class Emit>
ClassRegistry::Registered defineSignal(const char* name, Connect connect, Emit emit) {
    // Naming the base class ties the signal to the methods registered there, so only connect and
    // emit, which depend on the arity, are defined here.
    ClassRegistry::define<Signal>(name, "qorkit.core.QORSignalBase")
        .factory()
        .method("connect", [connect](Signal& s, const Args& a) { return connection(s.connect(connect(listenerArg(a)))); })
        .method("emit", [emit](Signal& s, const Args& a) {
            emit(s, a);
            return Dynamic();
        });
    // The result only gives the constants below a value, so that their initialisation runs the
    // registration.
    return {};
}

// Defined ahead of the signal constants, so within this file the base class is registered before
// the classes that name it.
[[maybe_unused]] const ClassRegistry::Registered base = [] {
    ClassRegistry::define<QORSignalBase>("qorkit.core.QORSignalBase")
        .method("disconnect",
                [](QORSignalBase& s, const Args& a) {
                    // Anything but a connection object, or no argument at all, leaves the signal
                    // unchanged.
                    if (auto c = arg(a, 0).asRef<NamedSignalConnection>()) s.disconnect(c->connection);
                    return Dynamic();
                })
        .method("clear",
                [](QORSignalBase& s, const Args&) {
                    s.clear();
                    return Dynamic();
                })
        .method("get_hasConnections", [](QORSignalBase& s, const Args&) { return Dynamic(s.get_hasConnections()); });
    // The registered name differs from the C++ class: scripts see the wrapper object under the
    // connection's name.
    ClassRegistry::define<NamedSignalConnection>("qorkit.core.QORSignalConnection")
        .factory()
        .method("dispose", [](NamedSignalConnection& c, const Args&) {
            c.connection.dispose();
            return Dynamic();
        });
    return ClassRegistry::Registered{};
}();

[[maybe_unused]] const auto signal0 = defineSignal<QORSignal0>(
    "qorkit.core.QORSignal0", [](Dynamic::Function f) { return [f] { f({}); }; },
    [](QORSignal0& s, const Args&) { s.emit(); });
[[maybe_unused]] const auto signal1 = defineSignal<QORSignal1<>>(
    "qorkit.core.QORSignal1", [](Dynamic::Function f) { return [f](Dynamic a) { f({a}); }; },
    [](QORSignal1<>& s, const Args& a) { s.emit(arg(a, 0)); });
[[maybe_unused]] const auto signal2 = defineSignal<QORSignal2<>>(
    "qorkit.core.QORSignal2", [](Dynamic::Function f) { return [f](Dynamic a, Dynamic b) { f({a, b}); }; },
    [](QORSignal2<>& s, const Args& a) { s.emit(arg(a, 0), arg(a, 1)); });
[[maybe_unused]] const auto signal3 = defineSignal<QORSignal3<>>(
    "qorkit.core.QORSignal3",
    [](Dynamic::Function f) { return [f](Dynamic a, Dynamic b, Dynamic c) { f({a, b, c}); }; },
    [](QORSignal3<>& s, const Args& a) { s.emit(arg(a, 0), arg(a, 1), arg(a, 2)); });

}  // namespace

}  // namespace qorkit::core
