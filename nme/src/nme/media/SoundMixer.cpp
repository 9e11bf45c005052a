/*
 * Mixes voices on SDL's audio thread and reports their completion on the main thread. start() adds
 * a voice under _mutex, and render() resamples it, sums it into the output and removes it once
 * stopped or finished. The two threads otherwise meet in the atomic fields of Voice. _tracked and
 * _pumpId have no lock and belong to the main thread, where _pump() looks for finished voices and
 * dispatches their events.
 */
#include "nme/media/SoundMixer.h"

#include "nme/events/Event.h"
#include "nme/media/SoundChannel.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nme::media {

SoundMixer& SoundMixer::instance() {
    static SoundMixer mixer;
    // A static initializer runs once, so the reset hook is registered a single time however often
    // instance() is called.
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { instance()._reset(); });
    return mixer;
}

// Silences everything and forgets the channels; the frame queue's own reset may already have removed the pump.
void SoundMixer::_reset() {
    {
        std::lock_guard lock(_mutex);
        for (auto& v : _voices) v->stopped = true;
        _voices.clear();
    }
    // The local vector holds the references until the function ends, so channels are destroyed
    // after _tracked and _pumpId are back in their empty state.
    auto tracked = std::move(_tracked);
    _tracked.clear();
    if (_pumpId) qorkit::MainThreadQueue::instance().removePump(_pumpId);
    _pumpId = 0;
    setDevicePaused(false);
}

SoundMixer::SoundMixer() { _openDevice(); }

SoundMixer::~SoundMixer() {
    if (_device) {
        // Closing the device ends its callback, which uses this object, before the members are
        // destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundMixer::_openDevice() {
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundMixer::_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    for (int attempt = 0; attempt < 2 && !_device; ++attempt) {
        if (attempt == 1) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // no usable device: same code, silent
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        // The final 0 allows no format changes: SDL converts for the hardware itself, and the
        // callback can count on 44.1 kHz float stereo.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!_device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!_device) {
        utils::SystemLog::write(std::string("[nme] no audio device: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused, so no callback runs until this call.
    SDL_PauseAudioDevice(_device, 0);
}

void SoundMixer::setDevicePaused(bool paused) {
    _devicePaused = paused;
    if (_device) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

// A stopped voice is still counted until the next render() removes it.
std::size_t SoundMixer::voiceCount() const {
    std::lock_guard lock(_mutex);
    return _voices.size();
}

std::shared_ptr<SoundMixer::Voice> SoundMixer::start(std::unique_ptr<SoundDecoder> decoder, std::int64_t startFrame,
                                                     int passes, const SoundTransform& transform) {
    auto v = std::make_shared<Voice>();
    startFrame = std::clamp<std::int64_t>(startFrame, 0, decoder->frameCount());
    if (startFrame > 0) decoder->seek(startFrame);
    v->frame = startFrame;
    v->passesLeft = std::max(passes, 1);
    // Source frames advanced per output frame: a 22050 Hz sound gets 0.5, so each of its frames
    // spans two output frames.
    v->step = static_cast<double>(decoder->sampleRate()) / kOutputRate;
    v->buffer.resize(static_cast<std::size_t>(1024 * decoder->channels()));
    v->volume = static_cast<float>(transform.volume);
    v->pan = static_cast<float>(transform.pan);
    v->decoder = std::move(decoder);
    // Locked this late so that seeking and allocating do not hold up the audio thread.
    std::lock_guard lock(_mutex);
    _voices.push_back(v);
    return v;
}

// The next source frame as stereo, refilling from the decoder and wrapping for further passes.
bool SoundMixer::_nextFrame(Voice& v, float out[2]) {
    int ch = v.decoder->channels();
    if (v.bufferAt >= v.bufferFrames) {
        v.bufferFrames = v.decoder->read(v.buffer.data(), v.buffer.size() / static_cast<std::size_t>(ch));
        v.bufferAt = 0;
        if (v.bufferFrames == 0) {
            // Further passes begin at frame 0, even if the first began later. With passesLeft at 3
            // the sound wraps twice, and the third end returns false.
            if (v.passesLeft <= 1 || !v.decoder->seek(0)) return false;
            --v.passesLeft;
            v.wrapped = true;
            v.bufferFrames = v.decoder->read(v.buffer.data(), v.buffer.size() / static_cast<std::size_t>(ch));
            if (v.bufferFrames == 0) return false;
        }
    }
    const float* f = v.buffer.data() + v.bufferAt * static_cast<std::size_t>(ch);
    out[0] = f[0];
    out[1] = ch > 1 ? f[1] : f[0];
    ++v.bufferAt;
    return true;
}

void SoundMixer::render(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(_mutex);
    for (auto& vp : _voices) {
        Voice& v = *vp;
        if (v.stopped || v.finished) continue;
        // Interpolation needs two neighbouring frames, a and b. A sound with a single frame left
        // uses it for both.
        if (!v.primed) {
            if (!_nextFrame(v, v.a)) { v.finished = true; continue; }
            if (!_nextFrame(v, v.b)) std::memcpy(v.b, v.a, sizeof v.b);
            v.primed = true;
        }
        float vol = std::clamp(v.volume.load(), 0.0f, 1.0f);
        float pan = std::clamp(v.pan.load(), -1.0f, 1.0f);
        // Pan lowers the opposite side and never boosts: volume 1 with pan 0.5 gives 0.5 left and
        // 1 right.
        float gl = vol * (pan > 0 ? 1 - pan : 1), gr = vol * (pan < 0 ? 1 + pan : 1);
        for (int i = 0; i < frames; ++i) {
            float t = static_cast<float>(v.frac);
            out[i * 2] += (v.a[0] + (v.b[0] - v.a[0]) * t) * gl;
            out[i * 2 + 1] += (v.a[1] + (v.b[1] - v.a[1]) * t) * gr;
            v.frac += v.step;
            bool ended = false;
            // Moves on by whole source frames; a step of 2 (an 88200 Hz source) goes round twice
            // per output frame, a step of 0.5 every second time.
            while (v.frac >= 1.0) {
                v.frac -= 1.0;
                std::memcpy(v.a, v.b, sizeof v.a);
                if (!_nextFrame(v, v.b)) { ended = true; break; }
                v.frame = v.wrapped ? 0 : v.frame + 1;
                v.wrapped = false;
            }
            if (ended) {
                // The position is stored before finished, so a reader that sees finished also sees
                // the end position. The rest of the block keeps what the other voices mixed.
                v.frame = v.decoder->frameCount();
                v.finished = true;
                break;
            }
        }
    }
    // Drops the mixer's share alone; a channel still holding the voice can go on reading its
    // position.
    std::erase_if(_voices, [](const std::shared_ptr<Voice>& v) { return v->stopped || v->finished; });
    // A damaged stream must not turn the whole mix into noise: non-finite samples become silence.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -1.0f, 1.0f) : 0.0f;
}

void SoundMixer::_callback(void* self, std::uint8_t* stream, int len) {
    // len is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    static_cast<SoundMixer*>(self)->render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void SoundMixer::_track(const qorkit::Ref<SoundChannel>& channel) {
    // The reference held here keeps a channel alive until it completes, even if the caller of
    // play() discards it.
    _tracked.push_back(channel);
    if (!_pumpId) _pumpId = qorkit::MainThreadQueue::instance().addPump([this] { _pump(); });
}

void SoundMixer::_untrack(SoundChannel* channel) {
    std::erase_if(_tracked, [channel](const qorkit::Ref<SoundChannel>& c) { return c.get() == channel; });
}

void SoundMixer::_pump() {
    // Finished channels are collected first, since _untrack erases from the vector being walked.
    // The copies also keep them alive during dispatch.
    std::vector<qorkit::Ref<SoundChannel>> done;
    for (auto& c : _tracked)
        if (c->_voice->finished) done.push_back(c);
    for (auto& c : done) _untrack(c.get());
    // Done before dispatching, so a listener that starts another sound finds _pumpId at 0 and gets
    // a new pump.
    if (_tracked.empty()) {
        qorkit::MainThreadQueue::instance().removePump(_pumpId);
        _pumpId = 0;
    }
    for (auto& c : done) {
        events::Event e(events::Event::SOUND_COMPLETE);
        c->dispatchEvent(e);
    }
}

}  // namespace nme::media
