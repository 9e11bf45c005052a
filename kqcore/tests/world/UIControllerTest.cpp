#include "kqcore/Content.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/session/Save.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORBitmapFont.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/UIController.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Draw.h"

using kqcore::world::GameWorldBase;
using kqcore::world::UIController;
using qorkit::make;
using qorkit::Ref;

namespace {

struct Hud : kqtest::RunningWorld {
    Ref<GameWorldBase> base;
    UIController* ui = nullptr;
    void SetUp() override {
        RunningWorld::SetUp();
        base = make<GameWorldBase>(Ref<kqcore::session::Save>());
        game->set_world(base);
        ui = base->ui.get();
    }
    void TearDown() override {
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

}  // namespace

TEST_F(Hud, ButtonsInARowAndTheBarComingOutFromBehindTheLast) {
    ui->addProgressBar();
    ASSERT_TRUE(ui->_progressBar->icon);  // a bar before any button has its end icon
    ui->addProgressBar();                 // a second call changes nothing
    Ref<kqcore::ui::ProgressBar> bar = ui->_progressBar;
    base->addExitButton();
    ui->addMapButton();
    EXPECT_EQ(ui->_progressBar, bar);
    EXPECT_FALSE(bar->icon);
    struct Case { std::size_t index; double left; };
    for (Case c : {Case{0, 10}, Case{1, 100}}) {
        qorkit::geom::QORRect r = boundsOf(*ui->_topLeftButtons[c.index]);
        EXPECT_NEAR(r.x, c.left, 1e-6) << c.index;
        EXPECT_NEAR(r.y, 10, 1e-6) << c.index;
    }
    EXPECT_NEAR(boundsOf(*bar).x, ui->_topLeftButtons[1]->get_position().x + 22.5, 1e-6);
    EXPECT_EQ(bar->get_zIndex(), -1);
    ui->set_progress(0.25);
    EXPECT_DOUBLE_EQ(bar->progress, 0.25);
}

TEST_F(Hud, FocusUnderControlsAndEverywhereWithAModal) {
    base->addExitButton();
    EXPECT_TRUE(ui->hasFocus(qorkit::geom::QORVector2D(50, 50)));
    EXPECT_FALSE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
    Ref<qorkit::QORObject> modal = make<qorkit::QORObject>();
    ui->set_modal(modal.get());
    EXPECT_DOUBLE_EQ(modal->get_position().x, 400);
    EXPECT_TRUE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
    modal->kill();  // a modal that removes itself is dropped in the next update
    stepper->frame();
    EXPECT_EQ(ui->get_modal(), nullptr);
    EXPECT_FALSE(ui->hasFocus(qorkit::geom::QORVector2D(400, 400)));
}

TEST_F(Hud, TheSystemBackButtonPressesTheHudBackButtonOnTheNextFrame) {
    int presses = 0;
    ui->addBackButton([&](qorkit::ui::QORUIEvent*) { ++presses; });
    EXPECT_FALSE(base->systemBackButtonActivated());
    EXPECT_EQ(presses, 0);
    stepper->frame();
    EXPECT_EQ(presses, 1);
    stepper->frame();
    EXPECT_EQ(presses, 1);
    base->onSystemBackButtonActivated = [] { return true; };
    EXPECT_TRUE(base->systemBackButtonActivated());
}

TEST_F(Hud, TheNotificationSlidesUpFromBelowTheScreen) {
    kqcore::Content::readableFont() =
        qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
    ui->addNotification(qorkit::assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png")));
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 + 140);  // hidden: fully below
    ui->showNotification(std::string("Feed the beast!"));
    EXPECT_EQ(ui->_notificationCapsuleView->get_text(), "Feed the beast!");
    stepper->frames(31);
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 - 140);
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().x, 400);
    ui->hideNotification();
    stepper->frames(31);
    EXPECT_DOUBLE_EQ(ui->_notificationContainer->get_position().y, 600 + 140);
    kqcore::Content::readableFont().reset();
}
