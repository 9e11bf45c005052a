/*
 * Controls a running voice from the main thread by writing its atomic fields, which the audio
 * thread picks up at its next block without a lock here.
 */
#include "nme/media/SoundChannel.h"

namespace nme::media {

SoundChannel::SoundChannel(std::shared_ptr<SoundMixer::Voice> voice, int sampleRate, SoundTransform transform)
    : _voice(std::move(voice)), _rate(sampleRate), _transform(transform) {}

SoundChannel::~SoundChannel() {
    if (_voice) _voice->stopped = true;
}

double SoundChannel::get_position() const { return _rate > 0 ? _voice->frame * 1000.0 / _rate : 0; }

SoundTransform SoundChannel::set_soundTransform(const SoundTransform& transform) {
    _transform = transform;
    _voice->volume = static_cast<float>(transform.volume);
    _voice->pan = static_cast<float>(transform.pan);
    return _transform;
}

void SoundChannel::stop() {
    _voice->stopped = true;
    // Comes last because it may release the final reference to this channel; no member may be
    // touched afterwards.
    SoundMixer::instance()._untrack(this);
}

}  // namespace nme::media
