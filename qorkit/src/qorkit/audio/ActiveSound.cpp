// Start, pause, resume and completion of one pooled sound record.
#include "qorkit/audio/ActiveSound.h"

#include <cmath>
#include <limits>

#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Sound.h"
#include "qorkit/sys/flash/SoundChannel.h"

namespace qorkit::audio {

using qorkit::sys::flash::Sound;
using qorkit::sys::flash::SoundChannel;

namespace {
int& nextId() {
    static int id = 1;
    // The static initialiser registers the hook once, at the first use of the counter.
    static const bool hooked = ResetHooks::add([] { ActiveSound::_resetIdsForTests(); });
    (void)hooked;
    return id;
}
constexpr int kLoopForever = 0xFFFFFF;
}  // namespace

void ActiveSound::_resetIdsForTests() { nextId() = 1; }

ActiveSound::ActiveSound() = default;
ActiveSound::~ActiveSound() {
    if (channel) SoundChannel::stop(channel);
}

bool ActiveSound::get_complete() const {
    // Without a sound a record is complete, which is how a reset one gets recycled. A pending one
    // with a sound is not, since its duration may still be 0 and would count as reached at once.
    return !sound || (state != STATE_PENDING && elapsed >= duration);
}

bool ActiveSound::get_playing() const {
    return sound && (state == STATE_PENDING || (state == STATE_PLAYING && elapsed < duration));
}

void ActiveSound::init(const Ref<nme::media::Sound>& s, double volume, bool looping) {
    reset();
    // Taken after reset(), which sets the id to 0.
    id = nextId()++;
    sound = s;
    _volume = volume;
    loop = looping;
}

void ActiveSound::play() {
    // Zero means not known yet. The value is worked out at the first start and kept on resume, and
    // an end set by setPlaybackRegion is left as it is.
    if (duration == 0) {
        if (!sound)
            duration = 0;
        else if (loop)
            duration = std::numeric_limits<double>::infinity();
        else
            duration = Sound::get_length(sound) / 1000.0;
    }
    if (!sound) {
        elapsed = duration;
        return;
    }
    // Resume within one length of the sound: a looping record counts past its end.
    double length = Sound::get_length(sound);
    double position = elapsed * 1000.0;
    // With a length of 2000 ms and 5 s elapsed, the start is 5000 - 2000 * 2 = 1000 ms.
    double start = length > 0 ? position - length * std::floor(position / length) : 0;
    channel = Sound::play(sound, start, loop ? kLoopForever : 0);
    if (!channel) {
        // Dropping the sound makes the record complete, so the source recycles it.
        reset();
        return;
    }
    state = STATE_PLAYING;
    if (_volume != 1.0) SoundChannel::set_volume(channel, _volume);
}

void ActiveSound::pause() {
    if (!channel) return;
    // Read before the channel goes, so that play() can give the same volume to the next one. The
    // elapsed time stays as the resume point.
    _volume = SoundChannel::get_volume(channel);
    SoundChannel::stop(channel);
    channel = nullptr;
    state = STATE_PAUSED;
}

void ActiveSound::reset() {
    if (channel) SoundChannel::stop(channel);
    // The next link is left alone, so a list can be walked while its records are reset.
    state = STATE_PENDING;
    id = 0;
    elapsed = 0;
    sound = nullptr;
    duration = 0;
    channel = nullptr;
    _volume = 1.0;
    loop = false;
}

void ActiveSound::setPlaybackRegion(double start, double end) {
    // Both are positions in seconds: start 2 and end 5 play for 3 seconds.
    elapsed = start;
    duration = end;
}

double ActiveSound::setVolume(double v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    _volume = v;
    if (channel) SoundChannel::set_volume(channel, v);
    return v;
}

void ActiveSound::update(double dt) {
    switch (state) {
        case STATE_PLAYING:
            elapsed += dt;
            break;
        case STATE_PENDING:
            // A sound still loading stays pending, and a failed one is reset and so becomes
            // complete.
            if (Sound::get_loaded(sound))
                play();
            else if (Sound::get_error(sound))
                reset();
            break;
        default:
            break;
    }
}

}  // namespace qorkit::audio
