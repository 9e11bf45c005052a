// Mixes every playing channel into one SDL2 audio device (44.1 kHz float stereo). When no real
// device can be opened (CI, headless) SDL's "dummy" driver is used with the same code, so positions
// and completions advance in real time there too. The device callback runs on SDL's audio thread;
// completion events are dispatched on the main thread by a MainThreadQueue pump.
#pragma once

#include "nme/media/SoundDecoder.h"
#include "nme/media/SoundTransform.h"
#include "qorkit/runtime/Ref.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace nme::media {

class SoundChannel;

class SoundMixer {
public:
    static constexpr int kOutputRate = 44100;

    // One playing stream; shared between its channel (main thread) and the audio thread.
    struct Voice {
        std::unique_ptr<SoundDecoder> decoder;
        std::atomic<float> volume{1.0f};
        std::atomic<float> pan{0.0f};
        std::atomic<std::int64_t> frame{0};  // source frame now playing, within one pass of the sound
        std::atomic<bool> stopped{false};
        std::atomic<bool> finished{false};
        // Audio thread only.
        int passesLeft = 1;
        bool wrapped = false;
        double step = 1.0;
        double frac = 0.0;
        float a[2] = {0, 0};
        float b[2] = {0, 0};
        bool primed = false;
        std::vector<float> buffer;
        std::size_t bufferFrames = 0;
        std::size_t bufferAt = 0;
    };

    static SoundMixer& instance();
    ~SoundMixer();

    // Starts a voice at `startFrame`, playing the sound `passes` times in all (at least once).
    std::shared_ptr<Voice> start(std::unique_ptr<SoundDecoder> decoder, std::int64_t startFrame, int passes,
                                 const SoundTransform& transform);

    // Fills `frames` stereo frames; what the device callback calls.
    void render(float* out, int frames);

    // Holds the device still (nothing is mixed, positions stand); render() can still be called.
    void setDevicePaused(bool paused);
    std::size_t voiceCount() const;

    // Main thread: channels waiting for their completion event.
    void _track(const qorkit::Ref<SoundChannel>& channel);
    void _untrack(SoundChannel* channel);

private:
    SoundMixer();
    void _openDevice();
    void _reset();
    void _pump();
    static bool _nextFrame(Voice& v, float out[2]);
    static void _callback(void* self, std::uint8_t* stream, int len);

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::uint32_t _device = 0;
    bool _devicePaused = false;

    std::vector<qorkit::Ref<SoundChannel>> _tracked;
    unsigned _pumpId = 0;
};

}  // namespace nme::media
