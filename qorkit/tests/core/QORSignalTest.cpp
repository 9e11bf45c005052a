// Signals: order of calls, changes during an emission, pooled connections and stale handles.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "qorkit/core/QORSignal.h"

using namespace qorkit::core;

namespace {
struct Recorder {
    std::string calls;
    std::function<void()> add(char c) {
        return [this, c] { calls += c; };
    }
};
}  // namespace

TEST(QORSignal, CallsInConnectOrderWithArguments) {
    QORSignal2<int, int> s;
    std::vector<int> got;
    s.connect([&](int a, int b) { got.push_back(a * 10 + b); });
    s.connect([&](int a, int b) { got.push_back(a + b); });
    s.emit(3, 4);
    EXPECT_EQ(got, (std::vector<int>{34, 7}));
    QORSignal0 empty;
    empty.emit();  // nothing connected: nothing happens
}

TEST(QORSignal, NullListenerGivesUnlinkedConnection) {
    QORSignal0 s;
    QORSignalConnection c = s.connect(nullptr);
    EXPECT_EQ(c.get_signal(), &s);
    EXPECT_FALSE(s.get_hasConnections());
    s.emit();
    c.dispose();
    EXPECT_EQ(QORSignalConnection::_poolHead(), c._slotId());
}

TEST(QORSignal, DisposeKeepsOrderAndTail) {
    struct Case { int dispose; std::string after; };
    const Case cases[] = {{0, "BCD"}, {1, "ACD"}, {2, "ABD"}};  // D is connected after the dispose
    for (const auto& c : cases) {
        QORSignal0 s;
        Recorder r;
        QORSignalConnection conns[] = {s.connect(r.add('A')), s.connect(r.add('B')), s.connect(r.add('C'))};
        conns[c.dispose].dispose();
        s.connect(r.add('D'));
        s.emit();
        EXPECT_EQ(r.calls, c.after) << c.dispose;
    }
    QORSignal0 s;
    QORSignalConnection only = s.connect([] {});
    only.dispose();
    EXPECT_FALSE(s.get_hasConnections());
    Recorder r;
    s.connect(r.add('N'));
    s.emit();
    EXPECT_EQ(r.calls, "N");
}

TEST(QORSignal, ChangesDuringAnEmission) {
    // A listener connected during an emission runs in it; one disposed ahead of the walk does not.
    QORSignal0 s;
    Recorder r;
    QORSignalConnection c;
    s.connect([&] { r.calls += 'A'; c.dispose(); s.connect(r.add('X')); });
    c = s.connect(r.add('B'));
    s.connect(r.add('C'));
    s.emit();
    EXPECT_EQ(r.calls, "ACX");
}

TEST(QORSignal, ListenerDisposingItselfOrClearingIsSafe) {
    // The walk goes on with the connections still linked, and never into the free list.
    QORSignal0 s;
    Recorder r;
    QORSignalConnection self;
    self = s.connect([&] {
        r.calls += 'A';
        self.dispose();
        // Reconnecting takes a slot from the free list; it must not be the running one.
        s.connect(r.add('Z'));
        r.calls += 'a';
    });
    s.connect(r.add('B'));
    s.emit();
    EXPECT_EQ(r.calls, "AaBZ");
    r.calls.clear();
    s.emit();
    EXPECT_EQ(r.calls, "BZ");

    QORSignal0 t;
    Recorder q;
    t.connect([&] { q.calls += 'A'; t.clear(); });
    t.connect(q.add('B'));
    t.emit();
    EXPECT_EQ(q.calls, "A");
    EXPECT_FALSE(t.get_hasConnections());

    auto owned = std::make_unique<QORSignal0>();
    owned->connect([&] { owned.reset(); });
    owned->connect([] { FAIL() << "signal was destroyed"; });
    owned->emit();
    EXPECT_EQ(owned, nullptr);
}

TEST(QORSignal, ThrowingListenerLeavesTheSignalUsable) {
    QORSignal0 s;
    Recorder r;
    QORSignalConnection thrower;
    thrower = s.connect([&] {
        thrower.dispose();
        throw std::runtime_error("listener failed");
    });
    s.connect(r.add('B'));
    EXPECT_THROW(s.emit(), std::runtime_error);
    // The disposed slot went back to the pool although its call never returned normally.
    EXPECT_EQ(QORSignalConnection::_poolHead(), thrower._slotId());
    // A later emission that unlinks during the walk only sees its own frame.
    QORSignalConnection c;
    c = s.connect([&] { r.calls += 'C'; c.dispose(); });
    s.connect(r.add('D'));
    s.emit();
    s.emit();
    EXPECT_EQ(r.calls, "BCDBD");
}

TEST(QORSignal, SecondDisposeAndStaleHandlesDoNothing) {
    QORSignal0 s;
    QORSignalConnection a = s.connect([] {});
    QORSignalConnection copy = a;
    a.dispose();
    const void* head = QORSignalConnection::_poolHead();
    a.dispose();
    copy.dispose();
    EXPECT_EQ(QORSignalConnection::_poolHead(), head);
    // The slot is reused by another signal; the stale handle must not disconnect it.
    QORSignal0 other;
    Recorder r;
    QORSignalConnection fresh = other.connect(r.add('F'));
    EXPECT_EQ(fresh._slotId(), a._slotId());
    a.dispose();
    EXPECT_FALSE(a.get_active());
    other.emit();
    EXPECT_EQ(r.calls, "F");
    EXPECT_TRUE(fresh.get_active());
}

TEST(QORSignal, ClearRecyclesLastFirstWithoutAllocating) {
    QORSignal0 s;
    QORSignalConnection c[] = {s.connect([] {}), s.connect([] {}), s.connect([] {})};
    s.clear();
    EXPECT_EQ(QORSignalConnection::_poolHead(), c[2]._slotId());
    std::size_t made = QORSignalConnection::_slotsMade();
    QORSignal1<int> other;
    EXPECT_EQ(other.connect([](int) {})._slotId(), c[2]._slotId());
    EXPECT_EQ(other.connect([](int) {})._slotId(), c[1]._slotId());
    EXPECT_EQ(other.connect([](int) {})._slotId(), c[0]._slotId());
    EXPECT_EQ(QORSignalConnection::_slotsMade(), made);
}

TEST(QORSignal, DisconnectIgnoresForeignConnections) {
    QORSignal0 s, other;
    Recorder r;
    s.connect(r.add('A'));
    QORSignalConnection foreign = other.connect(r.add('O'));
    s.disconnect(foreign);
    s.emit();
    other.emit();
    EXPECT_EQ(r.calls, "AO");
}
