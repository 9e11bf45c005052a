// A word shown whole as one capsule or broken into its GPC capsules edge to edge, animating between
// the two; it can merge each split digraph with the letter between its halves (a_e with k: "ake"),
// blank chosen GPCs, and answer which capsule lies under a point.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <cstdint>
#include <vector>

namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::phonics {

class CapsuleView;
class GPCData;
class WordData;

class WordBreaker : public qorkit::QORObject {
public:
    using Capsules = std::vector<qorkit::Ref<CapsuleView>>;

    WordBreaker();
    ~WordBreaker() override;

    // A negative colour: the capsules' default blue.
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<WordData>& word, int32_t color = -1);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::Ref<CapsuleView> wordView;
    // `_allGPCViews` or `_resolvedDigraphViews`: the capsules in use.
    const Capsules* gpcViews = nullptr;
    Capsules _allGPCViews;
    Capsules _resolvedDigraphViews;
    bool expanded = false;
    qorkit::Ref<WordData> word;

    void setExpanded(bool expanded, bool animated = false);
    void layoutViewGroup(const Capsules& capsules, bool expanded);
    void collapseSplitDigraphs(bool animated = false);
    void showGPCs();
    void setHiddenGPCs(int from = 0, int to = -1);
    CapsuleView* getViewUnderPoint(const qorkit::geom::QORVector2D& point) const;
    qorkit::Ref<CapsuleView> createChildBubble(const qorkit::Ref<GPCData>& gpc, int32_t color) const;

private:
    int32_t _color = -1;
};

}  // namespace kqcore::phonics
