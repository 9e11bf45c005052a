// The scripted scene that introduces a new GPC: a rainbow opens, the letter drops in a bubble and is
// spoken, a narration announces a new sound, the demonstration word's picture drops in, the monster
// hops from letter to picture and back, the child is asked to say the letter three times, and
// everything shrinks away. Fixed to the screen above everything; starts when added to a world.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <functional>

namespace kqcore::monster {
class MonsterData;
class MonsterVisual;
}  // namespace kqcore::monster
namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics

namespace kqcore::ui {

class Rainbow;

class GPCIntroView : public qorkit::QORObject {
public:
    static constexpr const char* NARRATION_FOLDER = "kqcore/assets/phonics/narration/";

    GPCIntroView();
    ~GPCIntroView() override;

    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<phonics::GPCData>& gpc, const qorkit::Ref<monster::MonsterData>& monster);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::Ref<Rainbow> _rainbow;
    qorkit::Ref<phonics::GPCData> _gpcData;
    qorkit::Ref<phonics::BubbleView> _gpcBubble;
    qorkit::Ref<phonics::BubbleView> _imageBubble;
    qorkit::Ref<monster::MonsterVisual> _monster;
    qorkit::Ref<qorkit::QORObject> _monsterEnclosure;
    std::function<void()> onComplete;
    bool completed = false;

    void added() override;
    void introduce();
    void layout();
    void updateVisual(const qorkit::Ref<monster::MonsterData>& monster);
    void reveal(bool animated = true);
    void dismiss();

private:
    double _width() const;
    double _height() const;
    // Moves the monster onto the other bubble, `dx` to the side, and lets it slide back on top.
    void _hopMonster(phonics::BubbleView& from, phonics::BubbleView& to, double dx, bool meetInTheMiddle);
};

}  // namespace kqcore::ui
