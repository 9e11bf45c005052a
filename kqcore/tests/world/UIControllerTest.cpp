/*
 * Checks the HUD that a game world carries: its row of buttons and progress bar, its modal, the
 * system back button and the notification in its capsule and sentence forms. Each test reaches the
 * UIController through a fresh world set on the game, calls it and steps frames for the slides to
 * finish. Positions are screen points with y growing downwards, on a screen 600 high. The
 * notification tests put fonts in Content, which is shared, and take them out at the end.
 */
#include "kqcore/Content.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceView.h"
#include "kqcore/session/Save.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORBitmapFont.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/UIController.h"
#include "kqtest/DrawnOver.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"

using kqcore::world::GameWorldBase;
using kqcore::world::UIController;
using qorkit::make;
using qorkit::Ref;

namespace {

// Gives each test a GameWorldBase with no save, already running in the game.
struct Hud : kqtest::RunningWorld {
    Ref<GameWorldBase> base;
    UIController* ui = nullptr;
    void SetUp() override {
        RunningWorld::SetUp();
        base = make<GameWorldBase>(Ref<kqcore::session::Save>());
        game->set_world(base);
        // A plain pointer into base, which owns the controller, so it is usable only until
        // TearDown disposes of base.
        ui = base->ui.get();
    }
    void TearDown() override {
        // The world is taken down first, while the game and the rest of the running fixture still
        // exist.
        base->dispose();
        base.reset();
        RunningWorld::TearDown();
    }
    static qorkit::geom::QORRect boundsOf(qorkit::QORObject& o) {
        qorkit::geom::QORRect r;
        o.getBounds(r, true);
        return r;
    }
};

TEST_F(Hud, ButtonsInARowAndTheBarComingOutFromBehindTheLast) {
    ui->addProgressBar();
    // The bar carries its own end icon while no button stands before it; adding buttons later
    // removes the icon but keeps the same bar object.
    ASSERT_TRUE(ui->_progressBar->icon);  // a bar before any button has its end icon
    ui->addProgressBar();                 // a second call changes nothing
    Ref<kqcore::ui::ProgressBar> bar = ui->_progressBar;
    base->addExitButton();
    ui->addMapButton();
    EXPECT_EQ(ui->_progressBar, bar);
    EXPECT_FALSE(bar->icon);
    struct Case { std::size_t index; double left; };
    // The first button's left edge is 10 points in and the second's is at 100, so the row advances
    // by 90 a button.
    for (Case c : {Case{0, 10}, Case{1, 100}}) {
        qorkit::geom::QORRect r = boundsOf(*ui->_topLeftButtons[c.index]);
        EXPECT_NEAR(r.x, c.left, 1e-6) << c.index;
        EXPECT_NEAR(r.y, 10, 1e-6) << c.index;
    }
    // The bar begins 22.5 points right of the last button's position and lies at depth -1, so its
    // start is hidden behind that button.
    EXPECT_NEAR(boundsOf(*bar).x, ui->_topLeftButtons[1]->get_position().x + 22.5, 1e-6);
    EXPECT_EQ(bar->get_zIndex(), -1);
    ui->set_progress(0.25);
    EXPECT_DOUBLE_EQ(bar->progress, 0.25);
}

TEST_F(Hud, FocusUnderControlsAndEverywhereWithAModal) {
    base->addExitButton();
    // Focus means the HUD claims the point: (50, 50) is on the exit button, while (400, 400) is
    // open world until a modal claims the whole screen.
    EXPECT_TRUE(ui->hasFocus(qorkit::geom::QORVector2D(50, 50)));
    EXPECT_FALSE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
    Ref<qorkit::QORObject> modal = make<qorkit::QORObject>();
    ui->set_modal(modal.get());
    // set_modal also places the modal, which was made without a position, at the middle of the
    // 800-wide screen.
    EXPECT_DOUBLE_EQ(modal->get_position().x, 400);
    EXPECT_TRUE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
    modal->kill();  // a modal that removes itself is dropped in the next update
    // kill does not tell the controller; its next update finds the dead modal and drops it, which
    // gives the world its input back.
    stepper->frame();
    EXPECT_EQ(ui->get_modal(), nullptr);
    EXPECT_FALSE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
}

TEST_F(Hud, TheSystemBackButtonPressesTheHudBackButtonOnTheNextFrame) {
    int presses = 0;
    ui->addBackButton([&](qorkit::ui::QORUIEvent*) { ++presses; });
    // False comes back even though the HUD has a back button, and the press is only queued: it is
    // delivered in the next frame and not repeated in the one after.
    EXPECT_FALSE(base->systemBackButtonActivated());
    EXPECT_EQ(presses, 0);
    stepper->frame();
    EXPECT_EQ(presses, 1);
    stepper->frame();
    EXPECT_EQ(presses, 1);
    // With a handler of its own set, the world returns that handler's answer.
    base->onSystemBackButtonActivated = [] { return true; };
    EXPECT_TRUE(base->systemBackButtonActivated());
}

TEST_F(Hud, TheNotificationSlidesUpFromBelowTheScreen) {
    kqcore::Content::readableFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
    ui->addNotification(qorkit::assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png")));
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 + 140);  // hidden: fully below
    const qorkit::geom::QORRect overIt(300, 300, 100, 150), belowIt(300, 545, 100, 50), aboveIt(300, 100, 100, 100);
    // The result is the lowest y to which the rectangle stays clear of HUD pieces. With nothing in
    // the way it is the rectangle's own bottom, 300 + 150 = 450.
    EXPECT_DOUBLE_EQ(ui->clearBottomAbovePieces(overIt, 10), 450);  // nothing in the way while hidden
    ui->showNotification(std::string("Feed the beast!"));
    EXPECT_EQ(ui->_notificationCapsuleView->get_text(), "Feed the beast!");
    // Where it comes to rest from the slide's first frame: a view framed about it moves once.
    stepper->frames(3);
    // Taken three frames into the slide, to be compared with the value at rest: the query answers
    // for where the panel will stop, not where it is.
    const double whileSliding = ui->clearBottomAbovePieces(overIt, 10);
    // With the three frames above this makes 31, one more than half a second.
    stepper->frames(28);
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 - 140);
    EXPECT_DOUBLE_EQ(whileSliding, ui->clearBottomAbovePieces(overIt, 10));
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().x, 400);
    // The capsule, 140 high round y 460, with the sender's disc a little taller.
    EXPECT_NEAR(ui->clearBottomAbovePieces(overIt, 10), 390 - 10, 6);
    // This rectangle starts at 545, below the capsule's bottom at 530, so nothing cuts it and its
    // own bottom comes back.
    EXPECT_DOUBLE_EQ(ui->clearBottomAbovePieces(belowIt, 10), 595);  // in the strip under it
    EXPECT_DOUBLE_EQ(ui->clearBottomAbovePieces(aboveIt, 10), 200);
    // Folded away with its hint still held, the panel keeps its place above the clear part: bringing
    // it back moves nothing framed about it. Without a hint it is out of the way.
    ui->hideNotification();
    stepper->frames(3);
    EXPECT_NEAR(ui->clearBottomAbovePieces(overIt, 10), 390 - 10, 6);
    stepper->frames(28);
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 + 140);
    EXPECT_NEAR(ui->clearBottomAbovePieces(overIt, 10), 390 - 10, 6);
    // An empty hint counts as no hint, just as nullopt does below: either one frees the space that
    // the hidden panel was holding.
    ui->setNotification(std::string());
    EXPECT_DOUBLE_EQ(ui->clearBottomAbovePieces(overIt, 10), 450);
    ui->setNotification(std::nullopt);
    EXPECT_DOUBLE_EQ(ui->clearBottomAbovePieces(overIt, 10), 450);
    kqcore::Content::readableFont().reset();
}

TEST_F(Hud, TheSentenceNotificationSlidesUpEnlargesAndPulses) {
    kqcore::Content::primaryFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    kqcore::Content::readableFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
    // The second argument picks the sentence form, so the sentence view is made in place of the
    // capsule view, here with no sender picture.
    ui->addNotification(nullptr, true);
    ASSERT_TRUE(ui->_notificationSentenceView);
    EXPECT_FALSE(ui->_notificationCapsuleView);
    qorkit::QORObject& container = *ui->_notificationContainer;
    kqcore::phonics::SentenceView& sentence = *ui->_notificationSentenceView;
    EXPECT_DOUBLE_EQ(container.get_position().y, 600 + sentence.height);  // hidden: fully below

    ui->showNotification(std::string("The cat sat on the mat."));
    ASSERT_EQ(sentence.wordViews.size(), 6u);
    EXPECT_EQ(sentence.wordViews[1]->get_text(), "cat");
    // Centred on the container, which stays where it slides.
    EXPECT_NEAR(sentence.get_position().x, -sentence.width / 2, 1e-9);
    EXPECT_NEAR(sentence.get_position().y, -sentence.height / 2, 1e-9);
    stepper->frames(31);
    EXPECT_DOUBLE_EQ(container.get_position().y, 600 - sentence.height);

    qorkit::QORObject& disc = *ui->_notificationEnlargedBackground;
    EXPECT_LT(disc.get_zIndex(), sentence.get_zIndex());  // behind the words
    ui->enlargeNotification();
    // Enlarging takes a second, 60 frames, and one more makes sure that it is over. The panel ends
    // mid-screen with its disc opaque and at full size.
    stepper->frames(61);
    EXPECT_DOUBLE_EQ(container.get_position().x, 400);
    EXPECT_DOUBLE_EQ(container.get_position().y, 300);
    EXPECT_DOUBLE_EQ(disc.get_alpha(), 1);
    EXPECT_DOUBLE_EQ(disc.get_scale().x, 1);
    EXPECT_TRUE(ui->_notificationEnlarged);

    ui->pulseInSequence(0.1);
    // The words start 0.1 s apart, which is 6 frames, so after 2 only the first is moving.
    stepper->frames(2);
    EXPECT_TRUE(sentence.wordViews[0]->animating);
    EXPECT_FALSE(sentence.wordViews[1]->animating);
    ui->shrinkNotification();  // sliding back cancels the pulse
    stepper->frames(31);
    // The scale is printed because a word left partly enlarged would point to a pulse that was not
    // cancelled.
    for (std::size_t k = 0; k < sentence.wordViews.size(); ++k) EXPECT_FALSE(sentence.wordViews[k]->animating) << k << " scale " << sentence.wordViews[k]->get_scale().x;
    EXPECT_DOUBLE_EQ(container.get_position().y, 600 - sentence.height);
    EXPECT_DOUBLE_EQ(disc.get_alpha(), 0);
    EXPECT_NEAR(disc.get_scale().x, 0.1, 1e-9);
    EXPECT_FALSE(ui->_notificationEnlarged);
    // The fonts are shared by all tests, so they are released here and do not reach the next one.
    kqcore::Content::primaryFont().reset();
    kqcore::Content::readableFont().reset();
}

// The modal covers the whole notification: the capsule and its sender, and the text and word
// capsules that lie a depth or two above them, in both forms of the notification (a sentence with
// a choice of words has the deepest words).
TEST_F(Hud, TheModalIsDrawnOverTheWholeNotification) {
    kqcore::Content::primaryFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    kqcore::Content::readableFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
    struct Case { bool sentence; const char* text; };
    for (const Case c : {Case{false, "Find the spell book!"}, Case{true, "The {cat|dog} sat on the mat."}}) {
        SCOPED_TRACE(c.text);
        // Each case gets a world of its own, so the second notification is not built on top of the
        // first.
        Ref<GameWorldBase> w = make<GameWorldBase>(Ref<kqcore::session::Save>());
        game->set_world(w);
        UIController& hud = *w->ui;
        const std::string sender = "kqcore/assets/objects/star.png";
        hud.addNotification(c.sentence ? nullptr : qorkit::assets::QORAssets::getGraphic(sender), c.sentence);
        hud.showNotification(std::string(c.text));
        // The notification has to be up before the modal opens, otherwise the two would not
        // overlap and the check would prove nothing.
        stepper->frames(31);
        Ref<qorkit::sys::flash::Draw> page = make<qorkit::sys::flash::Draw>(0xfff8e7u);
        // The page is drawn around the modal's origin and is 600 by 500, large enough to reach
        // over the raised notification.
        page->rectangle(-300, -250, 600, 500);
        Ref<qorkit::QORObject> modal = make<qorkit::QORObject>(Ref<qorkit::RefCounted>(page));
        Ref<qorkit::text::QORText> text = make<qorkit::text::QORText>(std::optional<std::string>("A page"),
                                                                       kqcore::Content::readableFont(), 20.0, 260, 0, 0);
        // The page has text as well, so the modal too has pieces at more than one depth.
        modal->addObject(text.get());
        hud.set_modal(modal.get());
        stepper->frame();
        // Null means that no piece of the notification is drawn over the modal; otherwise the
        // piece is returned and its depth goes into the message.
        const qorkit::display::QORVisual* over = kqtest::drawnOver(*w, *modal, *hud._notificationContainer);
        EXPECT_EQ(over, nullptr) << "a piece of the notification at depth " << (over ? over->get_worldZIndex() : 0);
        // The world is taken off the game before it is disposed of, so the game does not keep
        // running it.
        game->set_world(nullptr);
        w->dispose();
    }
    kqcore::Content::primaryFont().reset();
    kqcore::Content::readableFont().reset();
}

}  // namespace
