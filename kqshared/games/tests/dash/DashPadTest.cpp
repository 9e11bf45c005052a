// The dash jump pad: door states, the bubble, the right-answer test and the themed platforms.
#include "DashFixture.h"

#include "kqcore/phonics/BubbleView.h"
#include "qorkit/display/QORVisual.h"

#include <cmath>

using namespace games_test;

namespace {

// All pads of one test are made against the same platforms_ list, so a test can count how many
// platforms its pads have added to it so far.
class DashPad : public DashGame {
protected:
    Ref<Pad> makePad(bool platforms = true) { return make<Pad>(platforms, platforms_, *library(), std::string("flower")); }
    DashWorld::Objects platforms_;
};

// An object with no clip running gives "none", so a missing clip shows up as a readable mismatch
// in the expectations. The visual itself is dereferenced unchecked and has to exist.
std::string playing(const qorkit::QORObject& o) { return o.visual->get_currentAnimation().value_or("none"); }

TEST_F(DashPad, DoorStatesPlayTheirClipsAndShowTheBubbleOnlyWhileOpen) {
    struct Case {
        std::vector<int> before;
        int request;
        int state;
        const char* doors;
        const char* base;
        double bubble;
    };
    // The earlier states are put in through setState too. In the row {1, 4} then CLOSING, the pad
    // opens, completes and then closes, ending in state 3 with the bubble still hidden. The number
    // 42 has no clips of its own: it is stored as the state, while doors and base fall back to
    // "closed" and the bubble shows again.
    const Case cases[] = {
        {{}, Pad::STATE_CLOSING, 0, "closed", "closed", 1},  // a pad that never opened ignores closing
        {{}, Pad::STATE_OPENING, 1, "opening", "opening", 1},
        {{1}, Pad::STATE_OPEN, 2, "open", "open", 1},
        {{1}, Pad::STATE_CLOSING, 3, "closing", "closing", 0},
        {{1}, Pad::STATE_COMPLETE, 4, "open", "complete", 0},
        {{1, 4}, Pad::STATE_CLOSING, 3, "closing", "closing", 0},
        {{1}, Pad::STATE_INCORRECT, 5, "incorrect", "incorrect", 0},
        {{1, 5}, Pad::STATE_CLOSING, 3, "closing", "closing", 0},
        {{1}, 42, 42, "closed", "closed", 1},
    };
    for (const Case& c : cases) {
        Ref<Pad> pad = makePad();
        for (int s : c.before) pad->setState(s);
        pad->setState(c.request);
        EXPECT_EQ(pad->getState(), c.state) << c.request;
        EXPECT_EQ(playing(*pad), c.doors) << c.request;
        EXPECT_EQ(playing(*pad->base), c.base) << c.request;
        EXPECT_DOUBLE_EQ(pad->bubble->get_alpha(), c.bubble) << c.request;
    }
}

TEST_F(DashPad, AskingForTheCurrentStateKeepsItsTime) {
    Ref<Pad> pad = makePad();
    pad->setState(Pad::STATE_OPENING);
    pad->update(0.5);
    // A repeated request must not start the state afresh: the half second already spent in OPENING
    // would drop back to 0.
    pad->setState(Pad::STATE_OPENING);
    EXPECT_DOUBLE_EQ(pad->get_timeInCurrentState(), 0.5);
}

TEST_F(DashPad, RightAnswersAreJudgedByTextAndOnlySetByTheJudgeOrSetCorrect) {
    auto other = make<kqcore::phonics::GPCData>(Dynamic::object({{"grapheme", "s"}, {"phoneme", "z"}}));
    struct Case {
        GPC shown, given;
        bool right;
    };
    const Case cases[] = {
        {gpcs[0], gpcs[0], true}, {other, gpcs[0], true},  // the same text from another record
        {gpcs[0], gpcs[1], false}, {nullptr, nullptr, true}, {gpcs[0], nullptr, false}, {nullptr, gpcs[0], false},
    };
    // One pad serves all the rows, so its flag goes from true to false, back to true for two
    // nulls, and to false again. That shows setIfCorrect writes its verdict both ways and doesn't
    // merely raise the flag.
    Ref<Pad> pad = makePad();
    for (const Case& c : cases) {
        pad->set_bubbleData(c.shown);
        EXPECT_EQ(pad->setIfCorrect(c.given), c.right);
        EXPECT_EQ(pad->correctPad, c.right);
    }
    pad->setCorrect(gpcs[2]);
    EXPECT_TRUE(pad->correctPad);
    EXPECT_EQ(pad->get_bubbleData(), gpcs[2]);
    pad->set_bubbleData(gpcs[3]);  // showing another keeps the judgement
    EXPECT_TRUE(pad->correctPad);
    // A list of one leaves nothing to chance: the draw has to show gpcs[2], the very answer
    // setCorrect has just marked right, and the flag must still be cleared.
    pad->setRandom({gpcs[2]});  // even the right answer drawn at random is not yet right
    EXPECT_FALSE(pad->correctPad);
    EXPECT_EQ(pad->get_bubbleData(), gpcs[2]);
}

TEST_F(DashPad, PlatformsAreThemedAndOptional) {
    Ref<Pad> with = makePad(true);
    ASSERT_EQ(platforms_.size(), 1u);
    EXPECT_EQ(platforms_[0]->parent, with.get());
    Ref<Pad> without = makePad(false);
    EXPECT_EQ(platforms_.size(), 1u);
    EXPECT_FALSE(without->getChildByName("platform"));

    struct Case {
        std::string part, theme;
        double scale, y;
    };
    const Case cases[] = {{"platform", "flower", 1.25, 10}, {"platform", "lava", 1.25, 10},
                          {"platformBase", "flower", 1, 40}, {"platformBase", "lava", 1, 40}};
    // Both parts carry the name "platform", which is the name the lookup by child name above
    // relies on. The theme changes neither scale nor height; those depend on the part.
    for (const Case& c : cases) {
        Ref<qorkit::QORObject> part = DashWorld::makePlatformPart(c.part, c.theme);
        EXPECT_EQ(part->name, "platform");
        EXPECT_EQ(part->get_zIndex(), -10);
        EXPECT_DOUBLE_EQ(part->get_scale().x, c.scale) << c.part;
        EXPECT_DOUBLE_EQ(part->get_position().y, c.y) << c.part;
        EXPECT_TRUE(part->visual && part->visual->asset) << c.part << " " << c.theme;
    }
}

}  // namespace
