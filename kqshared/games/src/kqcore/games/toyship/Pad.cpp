/*
 * Builds a GPC pad from a power-up picture with a bubble over it, and turns the picture every
 * frame while the bubble keeps its own rotation.
 */
#include "kqcore/games/toyship/Pad.h"

#include "kqcore/games/utils/StepScale.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/BubbleView.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::games::toyship {

void Pad::init(qorkit::assets::QORAssetLibrary* library) {
    GPCPad::init(qorkit::Ref<qorkit::RefCounted>());
    bubble = qorkit::make<phonics::BubbleView>(nullptr);
    if (qorkit::text::QORTextVisual* text = bubble->get_textVisual()) text->set_textSize(50);
    base = qorkit::make<qorkit::QORObject>(library ? library->getGraphic(POWERUP) : nullptr);
    base->setScale(1);
    addObject(base.get());
    // The lower index keeps the power-up behind the bubble, which gets -1.
    base->set_zIndex(-2);
    addObject(bubble.get());
    bubble->set_zIndex(-1);
}

void Pad::update(double dt) {
    GPCPad::update(dt);
    // SPIN is given per 1/60 s, so the picture turns by about 3 radians a second whatever the
    // frame rate.
    base->set_rotation(base->get_rotation() + utils::StepScale::amount(SPIN, dt));
}

}  // namespace kqcore::games::toyship
