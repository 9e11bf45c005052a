// The sixteen short sound effects the game plays by name ("good" when something goes right, "pop",
// "chimes" ...). init() loads them once (content start-up); each play operation plays its sound once
// on the engine's default audio source and returns the handle (0 before init: nothing plays).
#pragma once

#include "qorkit/runtime/Ref.h"

namespace nme::media {
class Sound;
}

namespace kqcore {

class Audio {
public:
    using SoundRef = qorkit::Ref<nme::media::Sound>;

    static void init();

    static int good();
    static int cheer();
    static int collect();
    static int bounce();
    static int pop();
    static int press();
    static int fall();
    static int magic();
    static int hit();
    static int chimes();
    static int fanfare();
    static int boom();
    static int ascend();
    static int jump();
    static int whip();
    static int chomp();

    // The loaded sounds, for scripts that play them themselves; null before init.
    static const SoundRef& goodSFX();
    static const SoundRef& cheerSFX();
    static const SoundRef& collectSFX();
    static const SoundRef& bounceSFX();
    static const SoundRef& popSFX();
    static const SoundRef& pressSFX();
    static const SoundRef& fallSFX();
    static const SoundRef& magicSFX();
    static const SoundRef& hitSFX();
    static const SoundRef& chimesSFX();
    static const SoundRef& fanfareSFX();
    static const SoundRef& boomSFX();
    static const SoundRef& ascendSFX();
    static const SoundRef& jumpSFX();
    static const SoundRef& whipSFX();
    static const SoundRef& chompSFX();
};

}  // namespace kqcore
