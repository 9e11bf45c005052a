// Signals made and used by name through the class registry, with dynamic arguments.
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qorkit;

TEST(SignalsByName, EachSignalClassConnectsEmitsAndDisconnectsByName) {
    const ClassRegistry& registry = ClassRegistry::instance();
    // heard is the text of all arguments joined without separators, so "12.5true" is 1, 2.5 and
    // true.
    struct Case {
        const char* name;
        std::vector<Dynamic> args;
        std::string heard;
    };
    const Case cases[] = {
        {"qorkit.core.QORSignal0", {}, ""},
        {"qorkit.core.QORSignal1", {Dynamic(1)}, "1"},
        {"qorkit.core.QORSignal2", {Dynamic(1), Dynamic(std::string("b"))}, "1b"},
        {"qorkit.core.QORSignal3", {Dynamic(1), Dynamic(2.5), Dynamic(true)}, "12.5true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument names the base class the result must have. The signal is held as a
        // plain RefCounted, so everything below goes through the registry by name.
        Ref<RefCounted> signal = registry.create(c.name, "qorkit.core.QORSignalBase");
        ASSERT_TRUE(signal);
        std::vector<std::string> heard;
        Dynamic listener(Dynamic::Function([&](const std::vector<Dynamic>& args) {
            std::string text;
            for (const Dynamic& a : args) text += a.toString();
            heard.push_back(text);
            return Dynamic();
        }));
        EXPECT_FALSE(registry.call(*signal, "get_hasConnections").asBool());
        // Connecting the same listener twice gives two separate connections, and one emission is
        // heard twice.
        Dynamic first = registry.call(*signal, "connect", {listener});
        Dynamic second = registry.call(*signal, "connect", {listener});
        EXPECT_TRUE(registry.call(*signal, "get_hasConnections").asBool());
        registry.call(*signal, "emit", c.args);
        EXPECT_EQ(heard, (std::vector<std::string>{c.heard, c.heard}));
        registry.call(*signal, "disconnect", {first});
        registry.call(*signal, "emit", c.args);
        // Only the first connection was cut, so the second emission adds one entry: 2 + 1 = 3.
        EXPECT_EQ(heard.size(), 3u);
        registry.call(*first.asRef<RefCounted>(), "dispose");  // a disconnected slot goes back to the pool
        // The second connection is still linked, so its dispose also disconnects it and leaves the
        // signal empty.
        registry.call(*second.asRef<RefCounted>(), "dispose");
        EXPECT_FALSE(registry.call(*signal, "get_hasConnections").asBool());
        // A value that is not a function can't be connected, and an unknown operation name is
        // refused with the same error type.
        EXPECT_THROW(registry.call(*signal, "connect", {Dynamic(3)}), Error);
        EXPECT_THROW(registry.call(*signal, "fire"), Error);
    }
    // A signal held as a member is the same class: its operations are reached by name as well.
    core::QORSignal1<> member;
    int calls = 0;
    member.connect([&](Dynamic) { ++calls; });
    // The registry takes the object by reference, so a signal that it did not create works too.
    EXPECT_TRUE(registry.call(member, "get_hasConnections").asBool());
    registry.call(member, "clear");
    member.emit(Dynamic());
    // The clear made by name acted on this very signal, so the emission finds no listener.
    EXPECT_EQ(calls, 0);
}
