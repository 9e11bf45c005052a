/*
 * Keeps the GPC in the bubble and not in the figure itself, so addBubble has to run before
 * get_data or set_data, which both go through the bubble pointer without a check.
 */
#include "kqcore/games/utils/GPCFigure.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/text/IFont.h"

namespace kqcore::games::utils {

using qorkit::Ref;

GPCFigure::GPCFigure() = default;
GPCFigure::~GPCFigure() = default;

Ref<phonics::GPCData> GPCFigure::get_data() const { return qorkit::cast<phonics::GPCData>(bubble->data); }

void GPCFigure::set_data(const Ref<phonics::GPCData>& gpc) { bubble->setContent(gpc, phonics::BaseView::CONTENT_TEXT); }

void GPCFigure::addBubble() {
    bubble = qorkit::make<phonics::BubbleView>(nullptr);
    addObject(bubble.get());
}

}  // namespace kqcore::games::utils
