/*
 * Tests TrickyHunt, a game in which the player has to find a given word in a sentence. The
 * listener's interactionEnabled flag acts as a lock: it is off during the introduction and while a
 * tap is being answered, and on while the hunt waits. A wrong tap leads back to waiting; the right
 * one clears the scene, removes the hunt from the world and calls onComplete. An optional Tricky
 * character joins the scene and jumps into the word that was found.
 */
#include "ViewsFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceView.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/TrickyHunt.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

using kqcore::phonics::SentenceData;
using kqcore::ui::TrickyHunt;
using qorkit::Ref;

namespace views_test {
namespace {

class TrickyHuntTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // primaryFont() gives a reference, so this replaces the shared font for views built later
        // and has to come before a hunt is made.
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/trickys/trickys.json"});
        kqcore::Audio::init();
    }
    // The word to find is "the" in all hunts, so a sentence has to contain it to be won. The
    // callback captures the fixture and counts into completions, so the hunt must not finish after
    // the fixture is gone.
    Ref<TrickyHunt> hunt(const std::string& sentence, const Ref<kqcore::trickys::Tricky>& tricky = nullptr) {
        auto h = qorkit::make<TrickyHunt>(qorkit::make<SentenceData>(qorkit::Dynamic(sentence)), tricky, word("the"));
        h->setPosition(400, 300);
        h->onComplete = [this] { ++completions; };
        return h;
    }
    bool unlocked(TrickyHunt& h) { return h._listener->interactionEnabled; }
    // Runs until the hunt waits for a tap (at most a minute).
    void untilUnlocked(TrickyHunt& h) {
        // 600 steps of 0.1 s make the minute. A failed ASSERT leaves only this helper, so the
        // calling test carries on after a timeout.
        for (int i = 0; i < 600 && !unlocked(h); ++i) run(0.1);
        ASSERT_TRUE(unlocked(h));
    }
    // Hands the event straight to wordActivated() without going through the listener, and so past
    // its lock; callers wait for the unlock first. slot counts words from 0 and must exist. The
    // event lives only for this call.
    void tap(TrickyHunt& h, int slot) {
        qorkit::ui::QORUIEvent event;
        event.target = h._sentenceView->wordViews[static_cast<std::size_t>(slot)].get();
        h.wordActivated(&event);
    }
    int completions = 0;
};

TEST_F(TrickyHuntTest, SentenceSitsCentredInItsCapsule) {
    auto h = hunt("I see the cat.");
    const auto& view = *h->_sentenceView;
    // The sentence is laid out 600 wide with a margin of 25 on each side, which gives 650, and its
    // height likewise gains 50. The capsule is centred on the hunt's origin, so the sentence
    // starts at -600 / 2 = -300.
    EXPECT_DOUBLE_EQ(h->_sentenceCapsule->visual->bounds.width, 650);
    EXPECT_DOUBLE_EQ(h->_sentenceCapsule->visual->bounds.height, view.height + 50);
    EXPECT_DOUBLE_EQ(view.get_position().x, -300);
    EXPECT_DOUBLE_EQ(view.get_position().y, -view.height / 2);
    double running = 0;
    // Adds the gap of 10 before the first word too, as the layout does when it centres a line.
    for (const auto& c : view.wordViews) running += 10 + c->visual->bounds.width;
    const auto& first = *view.wordViews.front();
    EXPECT_DOUBLE_EQ(first.get_position().x - first.visual->bounds.width / 2, (600 - running) / 2);
    EXPECT_EQ(h->_word, word("the"));
}

TEST_F(TrickyHuntTest, WrongTapsRetryAndTheRightOneEnds) {
    auto h = hunt("The cat sat on the mat.");
    world->addObject(h.get());
    EXPECT_FALSE(unlocked(*h));
    run(0.5);
    EXPECT_FALSE(unlocked(*h));
    untilUnlocked(*h);
    EXPECT_EQ(h->_rainbow->get_scale().x, 1);
    for (const auto& c : h->_sentenceView->wordViews) EXPECT_EQ(c->get_alpha(), 1);
    // Tapping "cat" and then "mat" shows that a hunt survives more than one mistake and locks
    // again after each.
    for (int wrong : {1, 5}) {
        tap(*h, wrong);
        EXPECT_FALSE(unlocked(*h));
        untilUnlocked(*h);
    }
    // "The" is the same word record as the.
    tap(*h, 0);
    EXPECT_FALSE(unlocked(*h));
    // The fade is over by now, but the hunt stays in the world a little longer and only then
    // leaves and reports completion.
    run(0.6);
    EXPECT_NEAR(h->_sentenceCapsule->get_alpha(), 0, 1e-6);
    EXPECT_NEAR(h->_rainbow->get_scale().y, 0, 1e-6);
    EXPECT_TRUE(h->world);
    run(1.0);
    EXPECT_FALSE(h->world);
    EXPECT_EQ(completions, 1);
}

TEST_F(TrickyHuntTest, TrickyJumpsInAndOutOfTheRightWord) {
    auto record = qorkit::make<kqcore::trickys::TrickyData>(qorkit::Dynamic::object(
        {{"word", "the"}, {"upper", "kqcore.trickys.Upper1"}, {"lower", "kqcore.trickys.Lower1"},
         {"wings", "kqcore.trickys.Wings1"}}));
    auto tricky = qorkit::make<kqcore::trickys::Tricky>(record);
    auto h = hunt("We sat on the mat.", tricky);
    // The hunt fixes the character's stacking order at 100 as soon as it is built, before it joins
    // the world.
    EXPECT_FALSE(tricky->get_autoZIndex());
    EXPECT_EQ(tricky->get_zIndex(), 100);
    world->addObject(h.get());
    // The character is a child of the hunt, so its position is relative: -400 with the hunt at y
    // 300 is 100 above the top of the world.
    EXPECT_EQ(tricky->parent, h.get());
    EXPECT_EQ(tricky->get_position().y, -400);
    untilUnlocked(*h);
    EXPECT_NEAR(tricky->get_alpha(), 0, 1e-6);
    // Slot 3 is "the": We, sat, on, the, mat.
    tap(*h, 3);
    run(1.2);
    // By 1.2 s the character stands at twice its size in the middle of the hunt; it opens within
    // the next 1.6 s.
    EXPECT_NEAR(tricky->get_scale().x, 2, 1e-6);
    EXPECT_NEAR(tricky->get_position().x, 0, 1e-6);
    run(1.6);
    EXPECT_TRUE(tricky->open);
    // Waits up to 3 s more, since the jump out has no exact length here, and stops as soon as the
    // hunt has left.
    for (int i = 0; i < 30 && h->world; ++i) run(0.1);
    EXPECT_FALSE(h->world);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace views_test
