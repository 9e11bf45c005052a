// The letter-sound choice screen: every letter-sound as a bubble in a horizontal scroller. In the
// single form a press chooses one at once; in the several form up to six are collected in a row of
// slots and confirmed with "Play!".
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::ui {
class QORUIEvent;
}
namespace kqcore::phonics {
class BubbleView;
class GPCData;
}
namespace kqui {
class GridScroller;
class Panel;
}

namespace vuz {

class ScreenPracticeGPCSelect {
public:
    using GPCs = std::vector<qorkit::Ref<kqcore::phonics::GPCData>>;
    using Bubbles = std::vector<qorkit::Ref<kqcore::phonics::BubbleView>>;
    using Listener = std::function<void(const GPCs&)>;

    static constexpr const char* ID = "gpc_select";
    static constexpr int MAX_SELECTED_GPCS = 6;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const GPCs& gpcs, bool single,
                                         const Listener& listener);
    static qorkit::Ref<kqui::GridScroller> createGPCScroller(
        const GPCs& gpcs, const std::function<void(kqcore::phonics::BubbleView*, const qorkit::Ref<kqcore::phonics::GPCData>&)>& onSelect,
        Bubbles& bubblesOut, double width, double height);
    static qorkit::Ref<qorkit::QORObject> createSelectedGPCsWidget(int count,
                                                                   const std::function<void(qorkit::ui::QORUIEvent*)>& onSelect,
                                                                   Bubbles& bubblesOut);
    static void setScrollerBubbleUsed(kqcore::phonics::BubbleView& bubble, bool used);
    static void repopulateSelectedBubbles(const Bubbles& bubbles, const GPCs& gpcs, const GPCs& all);
};

}  // namespace vuz
