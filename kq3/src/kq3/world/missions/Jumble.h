// Ms Jumble's match game: she stands above the mission and wants the marbles of one letter sound.
// She says so and plays the sound; every marble brought to her, right or wrong, counts as an attempt
// at its letter sound in the player's save.
#pragma once

#include "kq3/world/missions/BaseMatchGame.h"

namespace kq3::world::missions {

class Jumble : public BaseMatchGame {
public:
    static constexpr const char* kClassName = "kq3.world.missions.Jumble";
    static constexpr const char* TYPE_NAME = "jumble";
    static const std::string NARR_MS_JUMBLE;
    static constexpr double HEIGHT_ABOVE = 0.12;  // of the screen height

    Jumble();
    ~Jumble() override;
    using BaseMatchGame::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void win(qorkit::QORObject* object) override;
    void fail(qorkit::QORObject* object) override;
    void attempt(qorkit::QORObject* object, bool success);

protected:
    qorkit::Ref<qorkit::QORScript> makeFailScript() override;

private:
    // The sound of the first letter sound Ms Jumble wants; null without one.
    qorkit::Ref<nme::media::Sound> _wantedSound() const;
};

}  // namespace kq3::world::missions
