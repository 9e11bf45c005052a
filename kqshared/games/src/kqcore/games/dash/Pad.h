// A dash jump pad: a round platform with a pair of doors over a bubble that shows one GPC. A small
// door state machine plays the door and base clips and shows the bubble only while the doors are
// open or opening; the pad also knows whether its GPC is the round's right answer.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <string>
#include <vector>

namespace qorkit::assets {
class QORAssetLibrary;
}
namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics

namespace kqcore::games::dash {

class Pad : public world::WorldObject {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    static constexpr const char* kClassName = "kqcore.games.dash.Pad";
    static constexpr const char* DOORS = "kqgames.dash.padDoors";
    static constexpr const char* BASE = "kqgames.dash.padBase";
    static constexpr int STATE_CLOSED = 0;
    static constexpr int STATE_OPENING = 1;
    static constexpr int STATE_OPEN = 2;
    static constexpr int STATE_CLOSING = 3;
    static constexpr int STATE_COMPLETE = 4;
    static constexpr int STATE_INCORRECT = 5;

    qorkit::Ref<phonics::BubbleView> bubble;
    qorkit::Ref<qorkit::QORObject> base;
    bool correctPad = false;

    Pad();
    ~Pad() override;
    using WorldObject::init;
    // With platforms, the pad's themed platform is added as a child and appended to the list.
    void init(bool platforms, Objects& platformList, qorkit::assets::QORAssetLibrary& library, const std::string& theme);

    // Closing a pad that never opened changes nothing; neither does asking for the current state.
    void setState(int value);
    int getState() const { return state; }
    void setRandom(const GPCList& gpcs);
    // Compares by text, so another record of the same grapheme counts as right.
    bool setIfCorrect(const qorkit::Ref<phonics::GPCData>& gpc);
    void setCorrect(const qorkit::Ref<phonics::GPCData>& gpc);
    qorkit::Ref<phonics::GPCData> get_bubbleData() const;
    // Keeps correctPad.
    qorkit::Ref<phonics::GPCData> set_bubbleData(const qorkit::Ref<phonics::GPCData>& gpc);
};

}  // namespace kqcore::games::dash
