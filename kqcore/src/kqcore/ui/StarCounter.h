// The HUD's star count: a blue capsule with the number, and a white disc holding the star.
#pragma once

#include "qorkit/QORObject.h"

namespace qorkit::text {
class QORText;
}

namespace kqcore::ui {

class StarCounter : public qorkit::QORObject {
public:
    static constexpr int OUTLINE_WIDTH = 5;
    static constexpr int SCORE_AREA_WIDTH = 140;
    static constexpr int SCORE_AREA_HEIGHT = 50;
    static constexpr int STAR_AREA_RADIUS = 40;

    void init() override;

    int stars = 0;
    qorkit::Ref<qorkit::text::QORText> _counterText;

    int set_stars(int n);
};

}  // namespace kqcore::ui
