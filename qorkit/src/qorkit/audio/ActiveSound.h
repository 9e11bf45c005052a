// One playing sound of an audio source: a pooled record that starts its framework channel on the
// source's next update, counts its position in seconds and is recycled once complete.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace nme::media {
class Sound;
class SoundChannel;
}  // namespace nme::media

namespace qorkit::audio {

class ActiveSound {
public:
    static constexpr int STATE_PENDING = 0;
    static constexpr int STATE_PLAYING = 1;
    static constexpr int STATE_PAUSED = 2;

    ActiveSound();
    ~ActiveSound();
    ActiveSound(const ActiveSound&) = delete;
    ActiveSound& operator=(const ActiveSound&) = delete;

    int id = 0;
    Ref<nme::media::SoundChannel> channel;
    Ref<nme::media::Sound> sound;
    double duration = 0;
    bool loop = false;
    int state = STATE_PENDING;
    double elapsed = 0;
    ActiveSound* next = nullptr;

    bool get_complete() const;
    bool get_playing() const;
    bool get_paused() const { return state == STATE_PAUSED; }

    void init(const Ref<nme::media::Sound>& sound, double volume, bool loop);
    void play();
    void pause();
    void reset();
    void setPlaybackRegion(double start, double end);
    double setVolume(double v);
    void update(double dt);

    // Handles count up from 1 for the whole process; tests restart the count.
    static void _resetIdsForTests();

private:
    double _volume = 1.0;
};

}  // namespace qorkit::audio
