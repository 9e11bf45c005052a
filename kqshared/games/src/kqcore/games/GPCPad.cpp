/*
 * Sets the GPC a pad shows together with its right-or-wrong flag; the flag is stored, so changing
 * the bubble through set_bubbleData alone leaves it as it was.
 */
#include "kqcore/games/GPCPad.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/helpers/QORArrayUtils.h"

#include <optional>
#include <string>

namespace kqcore::games {

using phonics::GPCData;
using qorkit::Ref;
using qorkit::helpers::QORArrayUtils;

GPCPad::GPCPad() = default;
GPCPad::~GPCPad() = default;

void GPCPad::setAsTarget(const Ref<GPCData>& gpc) {
    correctPad = true;
    set_bubbleData(gpc);
}

void GPCPad::setAsNonTarget(const GPCList& gpcs, const Ref<GPCData>& target) {
    correctPad = false;
    set_bubbleData(QORArrayUtils::random(gpcs, std::optional<Ref<GPCData>>(target)));
}

// Marked wrong whatever is drawn; setIfCorrect can settle the flag afterwards by comparing texts.
void GPCPad::setRandom(const GPCList& gpcs) {
    correctPad = false;
    set_bubbleData(QORArrayUtils::random(gpcs));
}

void GPCPad::setCorrect(const Ref<GPCData>& gpc) {
    set_bubbleData(gpc);
    correctPad = true;
}

bool GPCPad::setIfCorrect(const Ref<GPCData>& gpc) {
    const Ref<GPCData> shown = get_bubbleData();
    auto text = [](const Ref<GPCData>& g) { return g ? g->get_text() : std::nullopt; };
    correctPad = text(shown) == text(gpc);
    return correctPad;
}

// Null without a bubble, which setIfCorrect then treats as an absent text.
Ref<GPCData> GPCPad::get_bubbleData() const { return bubble ? qorkit::cast<GPCData>(bubble->data) : nullptr; }

// Without a bubble the value is not kept, though it is still returned.
Ref<GPCData> GPCPad::set_bubbleData(const Ref<GPCData>& value) {
    if (bubble) bubble->setContent(value);
    return value;
}

}  // namespace kqcore::games
