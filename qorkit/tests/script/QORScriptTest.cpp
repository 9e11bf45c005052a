/*
 * Scripts are built through the chained builder and inspected as recorded data; none of them is
 * run here. Rendering a script to a vector of texts lets one comparison cover the kind, order and
 * filled-in defaults of its instructions. Pointer comparisons cover what text cannot show, namely
 * which instructions are one object shared between scripts.
 */
#include "qorkit/QORScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qorkit;
using Kind = QORScriptInstr::Kind;

namespace {

std::vector<std::string> texts(const QORScript& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.get_length(); ++i) out.push_back(s[i]->toString());
    return out;
}

TEST(QORScript, BuilderDefaultsAndViews) {
    auto s = QORScript::_new();
    EXPECT_EQ(s->get_length(), 0);
    EXPECT_EQ((*s)[0], nullptr);
    s->wait()
        .repeat()
        .playSound("a.mp3")
        .spawn([](QORObject&) { return Ref<RefCounted>(); })
        .run(nullptr)
        .animate(2)
        .position(1, 2)
        .easeOut()
        .wait(0.5)
        .animate(1, 0.25)
        .alpha(0)
        .end()
        .state(3);
    EXPECT_EQ(texts(*s), (std::vector<std::string>{
                             "Wait(0)", "Repeat(-1,null)", "PlaySound(a.mp3,1)", "Spawn(<function>,1,0)",
                             "Animate(2,0,null)", "Position(1,2)", "Ease(<function>)", "EndAnimate", "Wait(0.5)",
                             "Animate(1,0.25,null)", "Alpha(0)", "EndAnimate", "State(3)"}));
    // Compared by address: the end marker is a single shared instance, which the text check above
    // could not tell from a copy.
    EXPECT_EQ((*s)[7], QORScriptInstr::endAnimate().get());
}

TEST(QORScript, SharedValuesAndCopies) {
    auto a = QORScript::_new();
    auto b = QORScript::_new();
    a->kill().label("L");
    b->kill();
    EXPECT_EQ((*a)[0], (*b)[0]) << "every Kill is the same value";

    auto c = QORScript::_new();
    c->runScript(a.get()).runScript(nullptr);
    ASSERT_EQ(c->get_length(), 2);
    // Copying keeps the same instruction objects, and the null script before this added nothing.
    EXPECT_EQ((*c)[1], (*a)[1]);
    a->wait(1);
    EXPECT_EQ(c->get_length(), 2) << "later changes to the other script do not reach this one";
    // Appending a script to itself must stop at its starting length: two entries become four, not
    // an endless append.
    c->runScript(c.get());
    EXPECT_EQ(c->get_length(), 4);

    std::vector<Ref<RefCounted>> objects{make<RefCounted>(), make<RefCounted>()};
    c->targetObjects(objects);
    objects.pop_back();
    // The self-append filled 0 to 3, so targetObjects sits at index 4.
    EXPECT_EQ((*c)[4]->objects.size(), 2u) << "the recorded array is a copy";
}

TEST(QORScript, StartInstructionText) {
    EXPECT_EQ(QORScriptInstr::start(1, 2.5, nullptr)->toString(), "Start(1,2.5,null)");
    EXPECT_EQ(QORScriptInstr::targetTag({"a", "b"})->toString(), "TargetTag([a,b])");
}

}  // namespace
