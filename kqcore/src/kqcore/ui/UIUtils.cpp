/*
 * Press feedback works by setting an object's scale outright and then, where the change should be
 * eased, setting the end scale between QORAnimator::start and end. Buttons made from plain objects
 * and the group switch meet in the object's QORUIEventListener component: buttonify finds or adds
 * it, and setGroupInteractionEnabled later looks it up and skips objects that have none. Both
 * round button makers run through the one that takes a radius, while the scroller builder makes
 * its own pair of arrows and hands them to the scroller. Nothing is remembered here between calls,
 * so whatever a call changes lives in the objects passed in or returned.
 */
#include "kqcore/ui/UIUtils.h"

#include "kqcore/Audio.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>
#include <numbers>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::sys::flash::Draw;
using qorkit::ui::QORUIEvent;
using qorkit::ui::QORUIEventListener;

// A passed drawing is restyled in place and returned, and null gets a new one. Since 0 stands for
// the default colour, black has to be passed with its alpha byte, as 0xFF000000, to be told apart
// from "not given".
Ref<Draw> UIUtils::applyOutlinedStyle(Ref<Draw> drawing, uint32_t fillColour, uint32_t outlineColour) {
    if (!drawing) drawing = qorkit::make<Draw>();
    drawing->fillColor(fillColour == 0 ? 0xFFFFFF : fillColour, 1);
    drawing->lineColor(outlineColour == 0 ? UIConsts::COLOR_BACKGROUND : outlineColour);
    drawing->lineWidth(UIConsts::OUTLINE_WIDTH);
    return drawing;
}

void UIUtils::inputEnterAnim(QORObject& object, bool playSound, std::optional<double> growBy) {
    if (playSound) Audio::pop();
    double scale = 1.1;
    // The factor makes the larger side d grow by the asked amount: with growBy 20, a side of 200
    // gives 220 / 200 = 1.1 and a side of 50 gives 70 / 50 = 1.4, so small and large buttons swell
    // equally. Without a visual, with a size of 0, or with growBy at -1 or below, the scale stays
    // 1.1.
    if (growBy && *growBy > -1 && object.visual) {
        const double d = std::max(object.visual->get_width(), object.visual->get_height());
        if (d > 0) scale = (*growBy + d) / d;
    }
    object.setScale(scale, scale);
}

// Eases to a scale of exactly 1, whatever the scale was before, so it suits objects whose resting
// scale is 1.
void UIUtils::inputExitAnim(QORObject& object) {
    QORAnimator::start(0.2, 0.0, QORAnimator::EASE_IN_OUT);
    object.setScale(1, 1);
    QORAnimator::end();
}

void UIUtils::inputActivateAnim(QORObject& object, bool playSound) {
    if (playSound) Audio::pop();
    // Set before the animation block opens, so the shrink shows at once and the return to full
    // size is the part that is eased.
    object.setScale(0.9, 0.9);
    QORAnimator::start(0.1, 0.0, QORAnimator::EASE_IN_OUT);
    object.setScale(1, 1);
    QORAnimator::end();
}

// An existing listener is reused, so an object keeps a single one, but each call connects one more
// handler: call it once per object or the sound and the callback run twice. The returned pointer
// is borrowed from the object. The action fires on press, not on release.
QORUIEventListener* UIUtils::buttonify(QORObject& object, Callback onActivate) {
    QORUIEventListener* listener = object.getComponent<QORUIEventListener>();
    if (!listener) {
        Ref<QORUIEventListener> made = qorkit::make<QORUIEventListener>();
        listener = made.get();
        object.add(made);
    }
    // The listener belongs to the object, so the handler never outlives it.
    QORObject* target = &object;
    listener->onInputDown.connect([target, onActivate](QORUIEvent* event) {
        Audio::pop();
        target->setScale(0.9, 0.9);
        QORAnimator::start(0.1, 0.0, QORAnimator::EASE_IN_OUT);
        target->setScale(1, 1);
        QORAnimator::end();
        // Called after the animation block is closed, so changes the callback makes to objects are
        // not eased along with the button. An empty callback leaves a button with feedback alone.
        if (onActivate) onActivate(event);
    });
    return listener;
}

Ref<RoundButton> UIUtils::roundButton(const std::string& iconPath, Callback onActivate, int index) {
    return roundButtonCustomSize(iconPath, std::move(onActivate), index, UIConsts::BUTTON_RADIUS);
}

Ref<RoundButton> UIUtils::roundButtonCustomSize(const std::string& iconPath, Callback onActivate, int index,
                                                double radius) {
    Ref<RoundButton> button =
        qorkit::make<RoundButton>(radius, 1, qorkit::assets::QORAssets::getGraphic(iconPath));
    if (onActivate) button->get_onActivate().connect(std::move(onActivate));
    button->index = index;
    return button;
}

void UIUtils::setGroupInteractionEnabled(const std::vector<QORObject*>& objects, bool enabled, bool setAlpha) {
    for (QORObject* object : objects) {
        QORUIEventListener* listener = object ? object->getComponent<QORUIEventListener>() : nullptr;
        if (!listener) continue;
        listener->set_interactionEnabled(enabled);
        if (setAlpha && object->visual) {
            // The visual stops sharing its owner's transform before its alpha is set, so the
            // dimming is written to the visual itself. A group dimmed with setAlpha must also be
            // enabled with setAlpha, or it takes input again while still half transparent.
            object->visual->set_shareOwnerTransform(false);
            object->visual->set_alpha(enabled ? 1 : 0.5);
        }
    }
}

Ref<ObjectGridScroller> UIUtils::createScrollerForObjects(const std::vector<Ref<QORObject>>& objects, double width,
                                                          double height, double cellWidth, double cellHeight,
                                                          bool vertical, bool arrowBackgroundsVisible) {
    Ref<ObjectGridScroller> scroller = qorkit::make<ObjectGridScroller>(width, height, cellWidth, cellHeight, vertical);
    scroller->setObjects(objects);
    std::vector<Ref<RoundButton>> arrows;
    for (int i = 0; i < 2; ++i) {
        Ref<RoundButton> arrow = qorkit::make<RoundButton>(UIConsts::BUTTON_RADIUS, 1);
        arrow->set_zIndex(100);
        qorkit::display::QORVisual* background = arrow->visual;
        background->setSize(50, 85);
        arrow->index = i;
        background->set_shareOwnerTransform(false);
        background->set_alpha(arrowBackgroundsVisible ? 1 : 0);
        arrow->set_icon(qorkit::assets::QORAssets::getGraphic(std::string(UIConsts::ICON_ARROW_LEFT)));
        arrow->iconVisual->setSize(25, 85, true);
        // Both arrows use the left-pointing icon; mirroring the second makes it point the other
        // way.
        if (i == 1) arrow->iconVisual->set_flipHorizontal(true);
        arrows.push_back(arrow);
    }
    for (int i = 0; i < 2; ++i) {
        const double h = arrows[std::size_t(i)]->visual->bounds.height;
        // The centres lie half an arrow's height outside the top and bottom edges: with h = 85 and
        // a height of 400 they are at y = -42.5 and 442.5. h is read before the rotation below.
        arrows[std::size_t(i)]->setPosition(width * 0.5, i == 0 ? -0.5 * h : height + 0.5 * h);
        if (vertical) {
            // A quarter turn makes the left-pointing arrow point up and the mirrored one point
            // down. Background and icon are separate visuals, so each is turned.
            arrows[std::size_t(i)]->visual->set_rotation(std::numbers::pi / 2);
            arrows[std::size_t(i)]->iconVisual->set_rotation(std::numbers::pi / 2);
        }
    }
    scroller->addScrollButtons(arrows[0], arrows[1]);
    return scroller;
}

}  // namespace kqcore::ui
