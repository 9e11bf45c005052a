// The end of the edition's first stage, in hyperspace: a ring of ten stars surrounds the goblin
// prince, who hops between spots and escapes ever more slowly; the child flies the ship around the
// ring, touching star after star, and closing it captures him. The sage praises the monster and
// takes him away, the goblin princess shows up and flies off, and the ship races on; then the world
// completes. The stage-two end plays the same ring game on the princess.
#pragma once

#include "kq3/world/galaxy/HyperspeedWorldBase.h"
#include "qorkit/geom/QORVector2D.h"

#include <vector>

namespace qorkit {
class QORScript;
}
namespace kq3::world::critters {
class Sage;
}

namespace kq3::world::galaxy {

class StageOneEndWorld : public HyperspeedWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.StageOneEndWorld";
    static constexpr int RING_STAR_COUNT = 10;
    static constexpr double RING_STAR_RADIUS = 150;
    static constexpr uint32_t CONNECTOR_COLOR = 53758;
    static constexpr const char* CLIP_METEOR_PATH = "kq3.objects.meteor_blue";
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static constexpr const char* NARR_JESSICA_AGAIN = "kq3/assets/audio/narration/narr_ItsJessicaAgain.wav";
    static constexpr const char* NARR_CATCH_GOBLIN = "kq3/assets/audio/narration/narr_SheSaysYouCanCatchTheGoblinPrince.wav";
    static constexpr const char* NARR_COLLECT_STARS = "kq3/assets/audio/narration/narr_CollectAllTheStarsToCaptureHim.wav";
    static constexpr const char* NARR_CAPTURED_GOBLIN = "kq3/assets/audio/narration/narr_YouCapturedTheGoblinPrince.wav";
    static constexpr const char* NARR_JESSICA_IMPRESSED = "kq3/assets/audio/narration/narr_JessicaIsVeryImpressed.wav";
    static constexpr const char* NARR_TAKE_PRINCE = "kq3/assets/audio/narration/narr_TakeThePrinceAway.wav";
    static constexpr const char* NARR_OH_NO = "kq3/assets/audio/narration/narr_OhNoWhoIsThis.wav";
    static constexpr const char* NARR_PRINCESS = "kq3/assets/audio/narration/narr_TheGoblinPrincess.wav";
    static constexpr const char* NARR_MORE_TROUBLE = "kq3/assets/audio/narration/narr_GoblinPrincessCausingMoreTrouble.wav";
    static constexpr const char* NARR_LEAVES_BOOKS = "kq3/assets/audio/narration/narr_JessicaLeavesBooks.wav";
    static constexpr const char* NARR_GOOD_LUCK = "kq3/assets/audio/narration/narr_GoodLuckMonster.wav";
    static constexpr const char* SAGE_GIBBER_1 = "kq3/assets/audio/narration/sage_Gibber01.wav";
    static constexpr const char* SAGE_GIBBER_2 = "kq3/assets/audio/narration/sage_Gibber02.wav";
    static constexpr const char* SAGE_GIBBER_3 = "kq3/assets/audio/narration/sage_Gibber03.wav";
    static constexpr const char* PRINCE_LAUGH = "kq3/assets/audio/narration/prince_Laugh.wav";
    static constexpr const char* PRINCESS_LAUGH = "kq3/assets/audio/narration/prince_Laugh.wav";

    qorkit::Ref<critters::Sage> _sage;
    qorkit::Ref<critters::Prince> _princess;
    int _currentPrincePositionIndex = 0;
    std::vector<qorkit::geom::QORVector2D> _princePositions;
    std::vector<qorkit::Ref<SpaceStar>> _starsInRing;
    qorkit::Ref<qorkit::QORObject> _ring;
    int _lastStarIndex = 1000;
    std::vector<qorkit::Ref<qorkit::QORObject>> _starConnectors;
    int _escapes = 0;
    qorkit::geom::QORVector2D _tempVector2D;
    qorkit::Ref<qorkit::QORObject> _goblinToCapture;

    StageOneEndWorld();
    ~StageOneEndWorld() override;
    using HyperspeedWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void update(double dt) override;
    bool collidedWithStar(SpaceStar& star) override;
    virtual void playIntro();
    // The opening both ends share: the flash, the goblin rising from below into the sky, the ship
    // following it up; the caller adds what comes next and plays it.
    qorkit::Ref<qorkit::QORScript> goblinFliesInScript(const qorkit::Ref<qorkit::QORObject>& goblin);
    virtual void playPostCapture();
    void startCapturingGoblin(const qorkit::Ref<qorkit::QORObject>& goblin);
    void updateGameplay(double dt);
    void updateFreeShipControls(double dt);
    void resetStarRing();
    void linkStars(int index, int lastIndex);
    void showStarsAroundPrince();
    void playRingEscape(const qorkit::Ref<qorkit::QORObject>& goblin);
    void playCapture(const qorkit::Ref<qorkit::QORObject>& goblin);
    // A new index among the first n, never `current` (the rule the goblins' moves share).
    static int nextIndex(int current, int n);
};

}  // namespace kq3::world::galaxy
