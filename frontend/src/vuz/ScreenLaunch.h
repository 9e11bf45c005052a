// The launch (title) screen: the product logo, a large round play button that breathes while the
// screen rests, and the title-screen monster. Its own in-animation, animIn, brings the pieces in;
// without a user the play button fires by itself when the intro ends. The noUser flag travels in
// the monster's entity index, where animIn (which only gets the screen object) reads it back.
#pragma once

#include "kqui/Panel.h"
#include "kqui/RoundButton.h"
#include "qorkit/runtime/Dynamic.h"

#include <functional>

namespace kqui {
class RoundButton;
}

namespace vuz {

class ScreenLaunch : public kqui::Panel {
public:
    static constexpr const char* ID = "launch";
    static constexpr const char* OBJ_ID_LOGO = "logo";
    static constexpr const char* OBJ_ID_MONSTER = "monster";
    static constexpr int BTN_ID_PLAY = 10;

    qorkit::Ref<kqui::RoundButton> _playBtn;

    using kqui::Panel::init;
    virtual void init(const qorkit::Dynamic& style, bool noUser, std::function<void(qorkit::ui::QORUIEvent*)> onPlay);
    static qorkit::Ref<ScreenLaunch> _new(const qorkit::Dynamic& style, bool noUser,
                                          std::function<void(qorkit::ui::QORUIEvent*)> onPlay) {
        return qorkit::make<ScreenLaunch>(style, noUser, std::move(onPlay));
    }

    static void animIn(qorkit::QORObject* obj, double delay, std::function<void()> onComplete);
    static qorkit::Ref<qorkit::QORObject> createMonster(double scale = 1);
    void update(double dt) override;
};

}  // namespace vuz
