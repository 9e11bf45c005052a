/*
 * Builds a landing panel with two large sign-up cards, two buttons and a logo, and animates its
 * entry. The cards are made by createCard, which gives them press feedback and passes a completed
 * press to the shared listener. animIn later finds the cards and buttons by their index in the
 * panel, so the indexes set during building must match the ids it looks for.
 */
#include "vuz/ScreenLandingSchoolsFree.h"

#include "kqcore/Audio.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
struct Card {
    int index;
    const char* title;
    const char* image;
};
// The index serves both as the id of the choice and as the key for animIn.
constexpr Card kCards[] = {
    {ScreenLandingSchoolsFree::BTN_ID_SIGN_UP_HOME, "Home sign up", "kqoog/assets/icon_sign_up_home.png"},
    {ScreenLandingSchoolsFree::BTN_ID_SIGN_UP_SCHOOL, "School sign up", "kqoog/assets/icon_sign_up_school.png"},
};
}  // namespace

Ref<kqui::Panel> ScreenLandingSchoolsFree::_new(const Dynamic& style, Listener listener) {
    auto panel = VuzUtils::createPanel(style, 1120);
    panel->setColumnSize(0.5);
    for (const Card& c : kCards) {
        // The 40 taken off the column width leaves a gap between the cards.
        auto card = createCard(style, panel->get_columnWidth() - 40, 506.25, c.title,
                               qorkit::assets::QORAssets::getGraphic(std::string(c.image)), listener);
        panel->addPanelObject(*card);
        card->set_zIndex(100);
        // createCard does not set an index; without this line animIn would not find the card.
        card->index = c.index;
    }
    panel->setColumnSize(0);
    panel->addPadding(33);
    panel->componentPadding = 10;
    // Both buttons get 70 percent of the panel width, for example 784 for a width of 1120.
    double w = panel->get_width() * 0.7;
    panel->addButton(kqui::ElementContent::fromString("Login"), listener, BTN_ID_LOGIN, nullptr, w);
    panel->addButton(kqui::ElementContent::fromString("Play without an account"), listener, BTN_ID_NO_ACCOUNT,
                     style.get("safeButtonStyle"), w);
    auto logo = qorkit::make<QORObject>(style.get("logoImg").asRef());
    logo->index = IDX_LOGO;
    // Centred across the panel and 90 above its top edge.
    logo->setPosition(panel->get_width() * 0.5, -90);
    logo->set_zIndex(10);
    panel->addObject(logo.get());
    return panel;
}

// Returns a card whose origin is its centre, so that scaling shrinks it evenly instead of towards
// a corner. For a size of 400 by 500 the inner panel sits at (-200, -250), and the shape covers
// the same area.
Ref<QORObject> ScreenLandingSchoolsFree::createCard(const Dynamic& style, double width, double height,
                                                    const std::string& title, const Ref<qorkit::RefCounted>& image,
                                                    Listener listener) {
    auto panel = VuzUtils::createPanel(style, width, height);
    panel->componentPadding = 20;
    panel->set_edgePadding(20);
    panel->addText(title, style.get("smallTitleTextStyle"), 0.5);
    panel->endHeader();
    panel->addPadding(50);
    panel->addImage(image);
    panel->addBackground();
    auto card = qorkit::make<QORObject>();
    panel->setPosition(-width / 2, -height / 2);
    panel->set_zIndex(-1);
    card->addObject(panel.get());
    card->shape = qorkit::make<qorkit::geom::QORRect>(-width / 2, -height / 2, width, height);
    auto input = qorkit::make<qorkit::ui::QORUIEventListener>();
    input->onInputDown.connect(&ScreenLandingSchoolsFree::cardDown);
    // Restores the size before calling the listener, which may be empty. It does not go through
    // cardUp, because a release on the card must also report the choice.
    input->onInputUp.connect([listener](qorkit::ui::QORUIEvent* e) {
        if (e && e->target) e->target->setScale(1, 1);
        if (listener) listener(e);
    });
    // Releasing outside the card cancels the press: the size comes back but the listener is not
    // called.
    input->onInputUpOutside.connect(&ScreenLandingSchoolsFree::cardUpOutside);
    card->add(input.get());
    return card;
}

// Shrinks the pressed card slightly and plays a sound; the matching release handlers set the scale
// back to 1.
void ScreenLandingSchoolsFree::cardDown(qorkit::ui::QORUIEvent* event) {
    if (!event || !event->target) return;
    event->target->setScale(0.95, 0.95);
    kqcore::Audio::pop();
}

void ScreenLandingSchoolsFree::cardUp(qorkit::ui::QORUIEvent* event) {
    if (event && event->target) event->target->setScale(1, 1);
}

void ScreenLandingSchoolsFree::cardUpOutside(qorkit::ui::QORUIEvent* event) { cardUp(event); }

// Brings the items in one after another. With a delay of 0 the cards start at 0 and 0.2, Login at
// 0.4 and the last button at 0.5, ending at 0.7. A null panel returns at once without calling
// onComplete.
void ScreenLandingSchoolsFree::animIn(QORObject* panel, double delay, std::function<void()> onComplete) {
    if (!panel) return;
    double offset = 0;
    const int order[] = {BTN_ID_SIGN_UP_HOME, BTN_ID_SIGN_UP_SCHOOL, BTN_ID_LOGIN, BTN_ID_NO_ACCOUNT};
    // backOut runs slightly past the target and settles back, which gives a small bounce.
    qorkit::tween::Easing back(&qorkit::tween::QOREasing::backOut);
    for (int id : order) {
        QORObject* item = panel->getChildByIndex(id);
        bool last = id == BTN_ID_NO_ACCOUNT;
        // Passed to every item, but it fires onComplete just for the last id in the order. It
        // copies the callback, since it runs after this method has returned.
        auto end = [onComplete, last] {
            if (last && onComplete) onComplete();
        };
        // A missing item takes no time slot. If the last one is missing, onComplete runs right
        // here, before the animations already started have finished.
        if (!item) {
            end();
            continue;
        }
        bool card = id == BTN_ID_SIGN_UP_HOME || id == BTN_ID_SIGN_UP_SCHOOL;
        if (card) {
            // Set at once, so the card stays invisible until its delayed animation starts.
            item->setScale(0, 0);
            qorkit::QORObjectAnim(item->animate(0.3, delay + offset, back)).scale(1, 1).end(end);
            offset += 0.2;
        } else {
            item->set_alpha(0);
            item->setScale(0.8, 0.8);
            qorkit::QORObjectAnim(item->animate(0.2, delay + offset, back)).alpha(1).scale(1, 1).end(end);
            offset += 0.1;
        }
    }
}

}  // namespace vuz
