// A pad that carries a bubble with a GPC, the answer object of the race and toy-ship games: it
// knows whether it shows the right answer. Each game builds its own look on it.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <vector>

namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics

namespace kqcore::games {

class GPCPad : public world::WorldObject {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;

    qorkit::Ref<phonics::BubbleView> bubble;
    qorkit::Ref<qorkit::QORObject> base;
    bool correctPad = false;

    GPCPad();
    ~GPCPad() override;

    void setAsTarget(const qorkit::Ref<phonics::GPCData>& gpc);
    void setAsNonTarget(const GPCList& gpcs, const qorkit::Ref<phonics::GPCData>& target);
    void setRandom(const GPCList& gpcs);
    void setCorrect(const qorkit::Ref<phonics::GPCData>& gpc);
    // Right when the bubble shows the GPC's text (two absent texts count as equal).
    bool setIfCorrect(const qorkit::Ref<phonics::GPCData>& gpc);

    qorkit::Ref<phonics::GPCData> get_bubbleData() const;
    qorkit::Ref<phonics::GPCData> set_bubbleData(const qorkit::Ref<phonics::GPCData>& value);
};

}  // namespace kqcore::games
