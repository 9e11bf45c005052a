// Child lists: index operations, moving between parents, the framework's errors, and the added /
// removed / stage events with their phases.
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace nme::display;
using nme::events::Event;
using qorkit::Ref;

namespace {

Ref<Sprite> named(const std::string& name) {
    Ref<Sprite> s(new Sprite());
    s->set_name(name);
    return s;
}

// Joins the names from the bottom child to the top one, so with one-letter names a whole child
// order can be compared as a short string.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c._childList()) out += child->get_name();
    return out;
}

}  // namespace

TEST(Container, IndexOperationsKeepTheOrder) {
    Ref<Sprite> root = named("root"), a = named("a"), b = named("b"), c = named("c"), d = named("d");
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    // Inserting at 1 shifts b and c up by one place instead of replacing b.
    root->addChildAt(d, 1);
    EXPECT_EQ(order(*root), "adbc");
    // The other children close up around the moved one: c leaves the top, and a, d and b each move
    // up one place.
    root->setChildIndex(c.get(), 0);
    EXPECT_EQ(order(*root), "cadb");
    EXPECT_EQ(root->getChildIndex(d.get()), 2);
    root->addChild(a);  // already a child: moves to the top
    EXPECT_EQ(order(*root), "cdba");
    // The returned reference keeps the child alive after the container lets go of it, and the
    // cleared parent shows it is detached.
    Ref<DisplayObject> removed = root->removeChildAt(1);
    EXPECT_EQ(removed.get(), d.get());
    EXPECT_EQ(d->get_parent(), nullptr);
    EXPECT_EQ(order(*root), "cba");
    EXPECT_EQ(root->getChildAt(2), a.get());
    EXPECT_EQ(root->getChildByName("b"), b.get());
    EXPECT_EQ(root->get_numChildren(), 3);
    root->removeChild(c.get());
    EXPECT_EQ(order(*root), "ba");
}

TEST(Container, RandomChangesKeepTheOrderOfAPlainList) {
    // Removals by reference leave holes that later reads close; reads come only now and then, so
    // holes meet inserts, moves, re-orderings and removals by index.
    std::mt19937 rng(26);
    Ref<Sprite> root = named("root");
    // The model is a plain vector put through the same changes as the container. Its references
    // add to the counts checked at the end, as the pool's do.
    std::vector<Ref<Sprite>> pool, model;
    for (int i = 0; i < 60; ++i) pool.push_back(named("s" + std::to_string(i)));
    // Gives the end of the model for a sprite that is not a member. It is called afresh after each
    // change, since erasing or inserting invalidates earlier iterators.
    auto at = [&](const Ref<Sprite>& s) { return std::find(model.begin(), model.end(), s); };
    for (int step = 0; step < 5000; ++step) {
        const Ref<Sprite>& s = pool[rng() % pool.size()];
        const bool member = at(s) != model.end();
        const int n = int(model.size());
        switch (rng() % 7) {
            case 0:
            case 1:
                // The model erases before it appends, because a member that is added again must
                // appear once, at the top, and not twice.
                root->addChild(s);  // a member moves to the top
                if (member) model.erase(at(s));
                model.push_back(s);
                break;
            case 2: {
                if (member) break;
                // The range is one larger than the list because index n is valid for an insert and
                // means appending. This also covers the empty list, where 0 is the only choice.
                const int i = int(rng() % (n + 1));
                root->addChildAt(s, i);
                model.insert(model.begin() + i, s);
                break;
            }
            case 3:
            case 4:
                if (!member) break;
                ASSERT_EQ(root->removeChild(s.get()).get(), s.get());
                ASSERT_EQ(s->get_parent(), nullptr);
                model.erase(at(s));
                break;
            case 5:
                if (n == 0) break;
                // A coin toss picks removal by index or a move to an index. Both take positions
                // counted without holes, so a hole left by an earlier removal must not shift them.
                if (rng() % 2) {
                    const int i = int(rng() % n);
                    ASSERT_EQ(root->removeChildAt(i).get(), model[i].get()) << "step " << step;
                    model.erase(model.begin() + i);
                } else if (member) {
                    // The index is the final place: the model takes the child out first and then
                    // inserts at i. With n - 1 entries left, the largest i, n - 1, is still a
                    // valid insert at the end.
                    const int i = int(rng() % n);
                    root->setChildIndex(s.get(), i);
                    model.erase(at(s));
                    model.insert(model.begin() + i, s);
                }
                break;
            default:
                if (member) ASSERT_EQ(root->getChildIndex(s.get()), at(s) - model.begin()) << "step " << step;
                else if (n > 1) {
                    // Asks for the top child first and the bottom child second, with the rest
                    // following in their old order: a list 1 2 3 4 becomes 4 1 2 3. At least two
                    // children are needed, or front and back would be the same one.
                    root->_orderChildren({model.back().get(), model.front().get()});
                    std::vector<Ref<Sprite>> next{model.back(), model.front()};
                    next.insert(next.end(), model.begin() + 1, model.end() - 1);
                    model = next;
                }
                break;
        }
        // The count is compared after each step, even right after a removal by reference, so it
        // must not include holes.
        ASSERT_EQ(root->get_numChildren(), int(model.size())) << "step " << step;
        // About four steps in five skip the full comparison. Reading the list closes holes, so
        // reading each time would leave the later operations without holes to cope with.
        if (rng() % 5) continue;
        std::string expected;
        for (const Ref<Sprite>& m : model) expected += m->get_name();
        ASSERT_EQ(order(*root), expected) << "step " << step;
    }
    // Held by the pool, and by the model and the container while a member: no copy stays in a hole.
    for (const Ref<Sprite>& s : pool) EXPECT_EQ(s->refCount(), at(s) == model.end() ? 1 : 3);
}

TEST(Container, OrderingChildrenInOnePassKeepsTheOthersAbove) {
    Ref<Sprite> root = named("root"), a = named("a"), b = named("b"), c = named("c"), d = named("d");
    // The braced list holds temporary copies that are destroyed when the loop ends, so they do not
    // show up in the reference counts checked further down.
    for (const Ref<Sprite>& s : {a, b, c, d}) root->addChild(s);
    // The named children go to the bottom in the order given. The remaining b and d keep their
    // relative order above them, which gives "cabd".
    root->_orderChildren({c.get(), a.get()});
    EXPECT_EQ(order(*root), "cabd");
    root->_orderChildren({});
    EXPECT_EQ(order(*root), "cabd");
    Ref<Sprite> stranger = named("x");
    // The first entry is a valid child and only the second is not. The unchanged order afterwards
    // shows that b was not moved before the stranger was found.
    EXPECT_THROW(root->_orderChildren({b.get(), stranger.get()}), qorkit::Error);
    EXPECT_EQ(order(*root), "cabd") << "a refused order changes nothing";
    // One reference is the local variable and the other is the container's.
    EXPECT_EQ(a->refCount(), 2) << "the container still holds one reference";
    // A child named twice is held once, at its last place, and leaves whole.
    root->_orderChildren({a.get(), d.get(), a.get()});
    // Of a, d, a only the later a counts, so d and a lead, followed by c and b in their previous
    // order.
    EXPECT_EQ(order(*root), "dacb");
    // A single removal must take the child out entirely. A second entry left in the list would
    // show up in the order and keep the count above 1.
    root->removeChild(a.get());
    EXPECT_EQ(order(*root), "dcb");
    EXPECT_EQ(a->refCount(), 1);
}

TEST(Container, AddingAChildOfAnotherParentMovesIt) {
    Ref<Sprite> p1 = named("p1"), p2 = named("p2"), child = named("x");
    p1->addChild(child);
    // The caller does not remove the child first: adding it to p2 takes it out of p1, so it is
    // never listed under two parents.
    p2->addChildAt(child, 0);
    EXPECT_EQ(p1->get_numChildren(), 0);
    EXPECT_EQ(child->get_parent(), p2.get());
    EXPECT_TRUE(p2->contains(child.get()));
    EXPECT_FALSE(p1->contains(child.get()));
}

TEST(Container, BadRequestsRaiseTheFrameworkErrors) {
    // The tree is root, a, inner, with the stranger outside it. Since inner is a grandchild of
    // root, asking root for its index fails as it would for an unrelated object.
    Ref<Sprite> root = named("root"), a = named("a"), inner = named("inner"), stranger = named("s");
    root->addChild(a);
    a->addChild(inner);
    const std::string range = "Error #2006: The supplied index is out of bounds.";
    const std::string notChild = "Error #2025: The supplied DisplayObject must be a child of the caller.";
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // With one child, index 0 is the only one that can be read or moved to. An insert also accepts
    // 1, as appending, so 2 is the first index it refuses.
    const Case cases[] = {
        {[&] { root->getChildAt(-1); }, range},
        {[&] { root->getChildAt(1); }, range},
        {[&] { root->removeChildAt(1); }, range},
        {[&] { root->addChildAt(stranger, 2); }, range},
        {[&] { root->setChildIndex(a.get(), 1); }, range},
        {[&] { root->removeChild(stranger.get()); }, notChild},
        {[&] { root->getChildIndex(inner.get()); }, notChild},
        {[&] { root->setChildIndex(stranger.get(), 0); }, notChild},
        {[&] { root->addChild(root); }, "Error #2024: An object cannot be added as a child of itself."},
        {[&] { inner->addChild(root); },
         "Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.)."},
        {[&] { root->addChild(nullptr); }, "Error #2007: Parameter child must be non-null."},
    };
    // The cases share one tree, so each refused call has to leave it as it was for the next one.
    // The checks after the loop confirm that.
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned without throwing. It records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "no error, expected " << c.message;
        } catch (const qorkit::Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_EQ(order(*root), "a");
    EXPECT_EQ(stranger->get_parent(), nullptr);
}

TEST(Container, StageEventsReachTheWholeSubtreeInOrder) {
    Ref<Stage> stage(new Stage(100, 100));
    Ref<Sprite> holder = named("holder"), child = named("child"), leaf = named("leaf");
    // The leaf is attached before the listeners are, so its own "added" event does not appear in
    // the log.
    child->addChild(leaf);
    stage->addChild(holder);
    std::vector<std::string> log;
    auto record = [&](DisplayObject& o, const char* type) {
        // The type and name are captured by value because they belong to this call and the
        // listener outlives it. The log is a reference to the test's own vector. An entry reads
        // type:listener<target, which tells a bubbled event from one at its target.
        o.addEventListener(type, [&, type, name = o.get_name()](Event& e) {
            log.push_back(std::string(type) + ":" + name + "<" +
                          static_cast<DisplayObject*>(e.target)->get_name());
        });
    };
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (DisplayObject* o : {static_cast<DisplayObject*>(holder.get()), static_cast<DisplayObject*>(child.get()),
                             static_cast<DisplayObject*>(leaf.get())})
        for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            record(*o, type);

    holder->addChild(child);
    EXPECT_EQ(child->get_stage(), stage.get());
    EXPECT_EQ(leaf->get_stage(), stage.get());
    // "added" bubbles to the holder; "addedToStage" goes to each object of the subtree.
    const std::vector<std::string> added = {"added:child<child", "added:holder<child", "addedToStage:child<child",
                                            "addedToStage:leaf<leaf"};
    EXPECT_EQ(log, added);

    // Clearing the log first leaves only the events of the removal.
    log.clear();
    holder->removeChild(child.get());
    const std::vector<std::string> removed = {"removed:child<child", "removed:holder<child",
                                              "removedFromStage:child<child", "removedFromStage:leaf<leaf"};
    EXPECT_EQ(log, removed);
    EXPECT_EQ(child->get_stage(), nullptr);
    EXPECT_EQ(leaf->get_stage(), nullptr);

    log.clear();
    // The new parent has no stage and no listeners, so the child's own "added" is the only entry
    // and no stage event follows.
    Ref<Sprite> offStage = named("off");
    offStage->addChild(child);
    EXPECT_EQ(log, std::vector<std::string>{"added:child<child"});
}

TEST(Container, DeepAndWideTreesStillReachEveryListener) {
    // Deeper than the walk keeps on the stack, wider than its child copies: the heap takes over.
    Ref<Stage> stage(new Stage(100, 100));
    std::vector<Ref<Sprite>> chain{named("n0")};
    for (int i = 1; i < 40; ++i) {
        chain.push_back(named("n" + std::to_string(i)));
        chain[i - 1]->addChild(chain[i]);
    }
    // The container holds the only references to these leaves, so they are reached through it
    // later on.
    for (int i = 0; i < 20; ++i) chain.back()->addChild(named("w" + std::to_string(i)));
    stage->addChild(chain[0]);
    // Only the stage listens, in the capture phase: every object's removal from the stage reaches it.
    int heard = 0;
    // The removal event does not bubble, so an ancestor can hear it for a descendant only in the
    // capture phase, which the last argument selects.
    stage->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { ++heard; }, true);
    std::vector<std::string> pings;
    stage->addEventListener("ping", [&](Event& e) { pings.push_back(e.eventPhase == nme::events::EventPhase::Capturing ? "capture" : "bubble"); }, true);
    chain[0]->addEventListener("ping", [&](Event&) { pings.push_back("top"); });
    Event ping("ping", true);
    // The target is a leaf beneath all 40 links. The stage hears the event on the way down and
    // chain[0] on the way up. The stage is silent on the way back because its listener is for
    // capture only.
    chain.back()->getChildAt(19)->dispatchEvent(ping);
    EXPECT_EQ(pings, (std::vector<std::string>{"capture", "top"}));
    stage->removeChild(chain[0].get());
    // Each of the 40 links and 20 leaves is reported once. A walk that dropped or repeated objects
    // past its fixed storage would give another number.
    EXPECT_EQ(heard, 40 + 20);
}

TEST(Container, CaptureRunsBeforeTheTargetAndStopPropagationEndsTheWalk) {
    Ref<Sprite> root = named("root"), mid = named("mid"), leaf = named("leaf");
    root->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    // The two listeners on the root differ only in phase, so the log shows which part of the walk
    // called it.
    root->addEventListener("ping", [&](Event&) { log.push_back("root capture"); }, true);
    root->addEventListener("ping", [&](Event&) { log.push_back("root bubble"); });
    // Stopping here keeps the event from climbing to the root, so "root bubble" stays out of the
    // log, while the capture phase and the target have already run.
    mid->addEventListener("ping", [&](Event& e) {
        log.push_back("mid bubble");
        e.stopPropagation();
    });
    leaf->addEventListener("ping", [&](Event&) { log.push_back("leaf"); });
    Event ping("ping", true);
    leaf->dispatchEvent(ping);
    const std::vector<std::string> expected = {"root capture", "leaf", "mid bubble"};
    EXPECT_EQ(log, expected);
}

TEST(Container, AListenerMayRemoveTheChildDuringItsRemovalEvents) {
    Ref<Sprite> root = named("root"), other = named("other");
    Ref<Sprite> child = named("child");
    root->addChild(child);
    // The listener gives the child a new parent while the removal from the old one is still under
    // way.
    child->addEventListener(Event::REMOVED, [&](Event&) { other->addChild(child); });
    Ref<DisplayObject> out = root->removeChild(child.get());
    EXPECT_EQ(out.get(), child.get());
    // The removal must not clear the parent set by the listener once its events return. The child
    // is still handed back to the caller, and the old parent no longer counts it.
    EXPECT_EQ(child->get_parent(), other.get());
    EXPECT_EQ(root->get_numChildren(), 0);
}
