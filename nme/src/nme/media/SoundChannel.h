// One playback of a Sound. Dispatches "soundComplete" on the main thread when it plays out
// (not when stopped). Its transform can be read, changed and written back while it plays.
#pragma once

#include "nme/events/EventDispatcher.h"
#include "nme/media/SoundMixer.h"
#include "nme/media/SoundTransform.h"

#include <memory>

namespace nme::media {

class SoundChannel : public events::EventDispatcher {
public:
    SoundChannel(std::shared_ptr<SoundMixer::Voice> voice, int sampleRate, SoundTransform transform);
    ~SoundChannel() override;

    // Milliseconds into the sound; after stop() it keeps the position where it stopped.
    double get_position() const;
    SoundTransform get_soundTransform() const { return _transform; }
    SoundTransform set_soundTransform(const SoundTransform& transform);
    void stop();

    std::shared_ptr<SoundMixer::Voice> _voice;

private:
    int _rate;
    SoundTransform _transform;
};

}  // namespace nme::media
