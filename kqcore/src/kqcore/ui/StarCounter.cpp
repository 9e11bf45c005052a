/*
 * Draws the count as text beside a star and keeps the text in step with the stored number. init
 * builds the text that set_stars later changes, so it must run first.
 */
#include "kqcore/ui/StarCounter.h"

#include "kqcore/Content.h"
#include "kqcore/CoreConsts.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::sys::flash::Draw;

void StarCounter::init() {
    // Has to agree with the "0" text created below, because set_stars leaves the text alone when
    // the number is unchanged.
    stars = 0;
    QORObject::init(Ref<qorkit::RefCounted>());
    Ref<Draw> area = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND);
    area->capsule(0, 0, SCORE_AREA_WIDTH, SCORE_AREA_HEIGHT);
    addVisual(area)->set_anchor(7);
    _counterText = qorkit::make<qorkit::text::QORText>(std::optional<std::string>("0"), Content::primaryFont(), 30.0);
    _counterText->textVisual->set_anchor(8);
    _counterText->setPosition(92, 0);
    add(_counterText);
    Ref<Draw> disc = qorkit::make<Draw>(0xFFFFFFu, double(OUTLINE_WIDTH), UIConsts::COLOR_BACKGROUND);
    disc->circle(0, 0, STAR_AREA_RADIUS);
    // Disc and star share the centre x = 140, the capsule's full width.
    addVisual(disc)->setPosition(SCORE_AREA_WIDTH, 0);
    addVisual(qorkit::assets::QORAssets::getGraphic(std::string(Content::starImagePath), std::string(CoreConsts::LEVEL_CACHE)))
        ->setPosition(SCORE_AREA_WIDTH, 0);
}

int StarCounter::set_stars(int n) {
    if (n != stars) {
        _counterText->set_text(std::to_string(n));
        // The anchor is applied again after each text change, matching init.
        _counterText->textVisual->set_anchor(8);
    }
    stars = n;
    return n;
}

}  // namespace kqcore::ui
