/*
 * Loads the sixteen effect files into one table and plays them or hands them out by slot. init()
 * fills the table from the path list, the play operations look a sound up by its enumerator, and
 * the SFX getters return a reference to the same slot. The slots are empty until init() runs. A
 * reset hook empties them again, and from then on nothing is loaded until the next init().
 */
#include "kqcore/Audio.h"

#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/ResetHooks.h"

#include <array>

namespace kqcore {

namespace {

// The enumerators index both kPaths and the sound table, so their order must match the rows of
// kPaths. Count has to stay last because it sizes both arrays. Hit, for example, is 8 and picks
// row 8, sfx_snarecrash.wav.
enum Effect { Good, Cheer, Collect, Bounce, Pop, Press, Fall, Magic, Hit, Chimes, Fanfare, Boom, Ascend, Jump, Whip, Chomp, Count };

// The registry's files, in load order; the asset layer reads the ".ogg" of each name.
const char* const kPaths[Count] = {
    "kqcore/assets/sfx/sfx_good1.wav",       // good
    "kqcore/assets/sfx/sfx_cheer.wav",       // cheer
    "kqcore/assets/sfx/sfx_collect.wav",     // collect
    "kqcore/assets/sfx/sfx_bounce.wav",      // bounce
    "kqcore/assets/sfx/sfx_pop.mp3",         // pop
    "kqcore/assets/sfx/sfx_press.mp3",       // press
    "kqcore/assets/sfx/sfx_fall.mp3",        // fall
    "kqcore/assets/sfx/sfx_magic.mp3",       // magic
    "kqcore/assets/sfx/sfx_snarecrash.wav",  // hit
    "kqcore/assets/sfx/sfx_chimes.wav",      // chimes
    "kqcore/assets/sfx/sfx_fanfare.wav",     // fanfare
    "kqcore/assets/sfx/sfx_boom.wav",        // boom
    "kqcore/assets/sfx/sfx_ascend.wav",      // ascend
    "kqcore/assets/sfx/sfx_jump8bit.wav",    // jump
    "kqcore/assets/sfx/sfx_whip.wav",        // whip
    "kqcore/assets/sfx/sfx_chomp.mp3",       // chomp
};

std::array<Audio::SoundRef, Count>& sounds() {
    static std::array<Audio::SoundRef, Count> loaded;
    // The static initialiser runs on the first call only, so the hook is registered once however
    // often the table is used.
    static const bool hooked = qorkit::ResetHooks::add([] { loaded = {}; });
    (void)hooked;
    return loaded;
}

int play(Effect e) { return qorkit::audio::QORAudio::play(sounds()[e]); }

}  // namespace

void Audio::init() {
    // Writes slot i from row i, so a second call replaces the sounds in place.
    for (int i = 0; i < Count; ++i) sounds()[i] = qorkit::assets::QORAssets::getSound(std::string(kPaths[i]));
}

int Audio::good() { return play(Good); }
int Audio::cheer() { return play(Cheer); }
int Audio::collect() { return play(Collect); }
int Audio::bounce() { return play(Bounce); }
int Audio::pop() { return play(Pop); }
int Audio::press() { return play(Press); }
int Audio::fall() { return play(Fall); }
int Audio::magic() { return play(Magic); }
int Audio::hit() { return play(Hit); }
int Audio::chimes() { return play(Chimes); }
int Audio::fanfare() { return play(Fanfare); }
int Audio::boom() { return play(Boom); }
int Audio::ascend() { return play(Ascend); }
int Audio::jump() { return play(Jump); }
int Audio::whip() { return play(Whip); }
int Audio::chomp() { return play(Chomp); }

// The getters return the slot itself and not a copy: a caller that keeps the reference sees it
// turn from null to loaded when init() runs, and back to null after a reset.
const Audio::SoundRef& Audio::goodSFX() { return sounds()[Good]; }
const Audio::SoundRef& Audio::cheerSFX() { return sounds()[Cheer]; }
const Audio::SoundRef& Audio::collectSFX() { return sounds()[Collect]; }
const Audio::SoundRef& Audio::bounceSFX() { return sounds()[Bounce]; }
const Audio::SoundRef& Audio::popSFX() { return sounds()[Pop]; }
const Audio::SoundRef& Audio::pressSFX() { return sounds()[Press]; }
const Audio::SoundRef& Audio::fallSFX() { return sounds()[Fall]; }
const Audio::SoundRef& Audio::magicSFX() { return sounds()[Magic]; }
const Audio::SoundRef& Audio::hitSFX() { return sounds()[Hit]; }
const Audio::SoundRef& Audio::chimesSFX() { return sounds()[Chimes]; }
const Audio::SoundRef& Audio::fanfareSFX() { return sounds()[Fanfare]; }
const Audio::SoundRef& Audio::boomSFX() { return sounds()[Boom]; }
const Audio::SoundRef& Audio::ascendSFX() { return sounds()[Ascend]; }
const Audio::SoundRef& Audio::jumpSFX() { return sounds()[Jump]; }
const Audio::SoundRef& Audio::whipSFX() { return sounds()[Whip]; }
const Audio::SoundRef& Audio::chompSFX() { return sounds()[Chomp]; }

}  // namespace kqcore
