// Presses across a screen change, with real pointer events: a press that began on one screen never
// activates a control that the next screen puts under the same spot.
#include "VuzWorldFixture.h"

#include "kqui/Button.h"
#include "nme/net/BrowserLauncher.h"
#include "kqui/TextField.h"
#include "vuz/ScreenAdultCheck.h"
#include "vuz/ScreenSignUp.h"

using qorkit::QORObject;
using qorkit::geom::QORVector2D;

namespace vuztest {

class Pointer : public PointerWorldFixture {
protected:
    void SetUp() override {
        PointerWorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
        nme::net::BrowserLauncher::setSpawner([this](const std::vector<std::string>& argv, auto) {
            opened.push_back(argv.at(1));
            return true;
        });
    }
    void TearDown() override {
        nme::net::BrowserLauncher::setSpawner(nullptr);
        PointerWorldFixture::TearDown();
    }
    // The current screen's button with that id, or its text link when no button has it.
    QORObject* control(int id) {
        QORObject *button = nullptr, *link = nullptr;
        std::function<void(QORObject*)> find = [&](QORObject* o) {
            if (o->index == id && o->getComponent<qorkit::ui::QORUIEventListener>()) {
                if (dynamic_cast<kqui::Button*>(o)) {
                    if (!button) button = o;
                } else if (!link && o != world->ui()->get_screen()->obj.get()) {
                    link = o;
                }
            }
            for (int i = 0; o->children && o->children->get(i); ++i) find(o->children->get(i));
        };
        find(world->ui()->get_screen()->obj.get());
        return button ? button : link;
    }
    bool shows(QORObject& o, const QORVector2D& stagePoint) {
        qorkit::geom::QORRect r;
        o.getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        const QORVector2D a = stageOf(r.x, r.y), b = stageOf(r.x + r.width, r.y + r.height);
        return stagePoint.x > a.x && stagePoint.x < b.x && stagePoint.y > a.y && stagePoint.y < b.y;
    }

    std::vector<std::string> opened;
};

// The adult check in front of the legal page comes back to the sign-up form at once when passed;
// the pad's last digit sits where the form's "Sign up" button comes back. Typed on the computer's
// keyboard instead, the last digit brings the form back at its own size: the held press is dragged
// onto the button and let go there.
TEST_F(Pointer, APressBegunOnTheYearPadNeverPressesTheButtonTheNextScreenPutsUnderIt) {
    enum class Last { Tap, QuickClick, TypedWhileHeld };
    for (Last last : {Last::Tap, Last::QuickClick, Last::TypedWhileHeld}) {
        SCOPED_TRACE(int(last));
        start();
        world->transitionToSignUp(2);
        settle();
        ASSERT_EQ(topId(), vuz::ScreenSignUp::ID);
        QORObject* terms = control(vuz::ScreenSignUp::BTN_ID_LINK_TERMS);
        ASSERT_TRUE(terms);
        tapStage(centreOf(*terms));
        settle();
        ASSERT_EQ(topId(), vuz::ScreenAdultCheck::ID);
        for (int digit : {1, 9, 7}) tapStage(centreOf(*control(digit)));
        const QORVector2D spot = centreOf(*control(2));
        QORVector2D released = spot;  // where the pointer is let go
        input->mouseMove(spot.x, spot.y);
        stepper->frames(2);
        switch (last) {
            case Last::Tap:
                input->mouseDown(spot.x, spot.y);
                stepper->frames(3);
                input->mouseUp(spot.x, spot.y);
                break;
            case Last::QuickClick:  // both before the next frame
                input->mouseDown(spot.x, spot.y);
                input->mouseUp(spot.x, spot.y);
                break;
            case Last::TypedWhileHeld:  // the screen changes under the held pointer, dragged onto the button
                input->mouseDown(spot.x, spot.y);
                stepper->frames(3);
                input->keyPress('2', '2');
                settle();
                ASSERT_EQ(topId(), vuz::ScreenSignUp::ID);
                // The computer's keyboard was used: the form has its own size, the button lower down.
                released = centreOf(*control(vuz::ScreenSignUp::BTN_ID_OK));
                input->mouseMove(released.x, released.y);
                stepper->frames(3);
                ASSERT_TRUE(shows(*control(vuz::ScreenSignUp::BTN_ID_OK), released)) << "under the held pointer";
                input->mouseUp(released.x, released.y);
                break;
        }
        settle();
        ASSERT_EQ(topId(), vuz::ScreenSignUp::ID);
        QORObject* signUp = control(vuz::ScreenSignUp::BTN_ID_OK);
        ASSERT_TRUE(signUp);
        ASSERT_TRUE(shows(*signUp, released)) << "the button is where the pointer was let go";
        EXPECT_EQ(opened.size(), 1u) << "the legal page, once";
        EXPECT_FALSE(world->ui()->currentModal()) << alertText();
        // A press that begins on the button does press it.
        tapStage(released);
        settle();
        EXPECT_NE(alertText().find("at least 8 characters"), std::string::npos) << alertText();
        world->dispose();
        world.reset();
        opened.clear();
    }
}

}  // namespace vuztest
