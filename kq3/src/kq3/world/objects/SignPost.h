// A sign of a planet's map with a short text, small or large. A plain sign shows its text all the
// time; a pop-up sign opens when the monster comes near (a bounce, then 0.8 s later the "good"
// sound and the text) and folds away when it leaves. The state is the entity's state.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <string>

namespace qorkit::text {
class QORText;
}

namespace kq3::world::objects {

class SignPost : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.SignPost";
    static constexpr const char* CLIP = "kq3.objects.sign";
    static constexpr const char* SMALL = "small";
    static constexpr const char* LARGE = "large";
    static constexpr int UP = 0;
    static constexpr int GOING_UP = 1;
    static constexpr int DOWN = 2;
    static constexpr double OPENING_TIME = 0.8;
    static constexpr double TEXT_Y = -180;  // the text's middle, and the open board's, above the foot
    // The open boards the clip "kq3.objects.sign" draws about the text, small and large.
    static constexpr double BOARD_WIDTH_SMALL = 260, BOARD_HEIGHT_SMALL = 110;
    static constexpr double BOARD_WIDTH_LARGE = 360, BOARD_HEIGHT_LARGE = 140;

    qorkit::Ref<kqcore::world::WorldObject> signPost;
    qorkit::Ref<qorkit::text::QORText> message;
    bool canPopup = false;
    bool animating = false;
    std::string size = SMALL;

    SignPost();
    ~SignPost() override;

    // The world rectangle from the open board's top to the sign's foot, as wide as the board: what
    // a child reads on it (the clip's own bounds are those of its first, folded frame).
    qorkit::geom::QORRect& openBounds(qorkit::geom::QORRect& out) const;
    // Whether its text shows, to be read: it is then framed, kept in view and never drifted over.
    bool showsText() const;

    void added() override;
    void update(double dt) override;
    void monsterEnteredRadius(kqcore::monster::Monster* monster) override;
    void monsterLeftRadius(kqcore::monster::Monster* monster) override;
};

}  // namespace kq3::world::objects
