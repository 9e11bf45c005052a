// The twins' match game: Ms Jumble and Ms Jangle stand left and right above the mission, each
// wanting the words of her own sound. They say which sounds they want; every word must reach the
// twin who wants it. It sends no activity events.
#pragma once

#include "kq3/world/missions/BaseMatchGame.h"

namespace kq3::world::missions {

class JumbleAndJangle : public BaseMatchGame {
public:
    static constexpr const char* kClassName = "kq3.world.missions.JumbleAndJangle";
    static const std::string NARR_TWINS_INTRO, NARR_JUMBLE_WANTS, NARR_JANGLE_WANTS, NARR_SOUND,
        NARR_GIVE_THEM_THE_RIGHT_WORDS;
    static constexpr double TWIN_DX = 140;
    static constexpr double HEIGHT_ABOVE = 0.2;  // of the screen height

    JumbleAndJangle();
    ~JumbleAndJangle() override;

    void added() override;

protected:
    qorkit::Ref<qorkit::QORScript> makeFailScript() override;

private:
    // The sound of the twin's GPC ("gpcs" 0 for Ms Jumble, 1 for Ms Jangle); null without one.
    qorkit::Ref<nme::media::Sound> _soundOf(int twin) const;
};

}  // namespace kq3::world::missions
