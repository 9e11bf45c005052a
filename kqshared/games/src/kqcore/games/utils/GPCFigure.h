// A minigame figure: a picture with one GPC in a bubble, which rests on one of its game's stops and
// moves between them. Entity states: 0 resting at a stop, 2 moving to one (resting
// again on arrival), 3 out of play.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class WorldObject;
}

namespace kqcore::games::utils {

struct StopPosition;

class GPCFigure : public qorkit::QORObject {
public:
    static constexpr int STATE_RESTING = 0;
    static constexpr int STATE_MOVING = 2;
    static constexpr int STATE_OUT_OF_PLAY = 3;

    qorkit::Ref<phonics::BubbleView> bubble;
    StopPosition* currentTarget = nullptr;  // one of the game's stops
    qorkit::Ref<world::WorldObject> imageObject;

    GPCFigure();
    ~GPCFigure() override;

    qorkit::Ref<phonics::GPCData> get_data() const;
    void set_data(const qorkit::Ref<phonics::GPCData>& gpc);

protected:
    // The empty bubble, the figure's first child.
    void addBubble();
};

}  // namespace kqcore::games::utils
