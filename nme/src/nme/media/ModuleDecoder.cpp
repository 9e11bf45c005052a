/*
 * Renders tracker modules by handing the bytes to libmodplug and turning its 16-bit stereo output
 * into floats. open() applies the settings, then loads and measures the module; read() and seek()
 * move _next, which stays between 0 and _frames.
 */
#include "nme/media/ModuleDecoder.h"

#include <libmodplug/modplug.h>

#include <algorithm>
#include <climits>
#include <mutex>

namespace nme::media {

namespace {
// libmodplug's settings are process-wide; set them once before the first load.
void configure() {
    static std::once_flag once;
    std::call_once(once, [] {
        ModPlug_Settings s{};
        ModPlug_GetSettings(&s);
        s.mFlags = MODPLUG_ENABLE_OVERSAMPLING;
        s.mChannels = 2;
        s.mBits = 16;
        s.mFrequency = 44100;
        s.mResamplingMode = MODPLUG_RESAMPLE_LINEAR;
        s.mLoopCount = 0;
        ModPlug_SetSettings(&s);
    });
}
}  // namespace

std::unique_ptr<SoundDecoder> ModuleDecoder::open(const Bytes& bytes) {
    // The bytes pointer must not be null here. The upper bound keeps the cast to int in
    // ModPlug_Load from overflowing.
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    configure();
    std::unique_ptr<ModuleDecoder> d(new ModuleDecoder());
    d->_file = ModPlug_Load(bytes->data(), static_cast<int>(bytes->size()));
    if (!d->_file) return nullptr;
    int ms = ModPlug_GetLength(d->_file);
    if (ms <= 0) return nullptr;  // nothing to play: treat as unreadable
    // Widened to 64 bits before multiplying: 2000 ms gives 88200 frames, but an int product would
    // overflow beyond about 48 seconds.
    d->_frames = static_cast<std::int64_t>(ms) * kRate / 1000;
    return d;
}

ModuleDecoder::~ModuleDecoder() {
    if (_file) ModPlug_Unload(_file);
}

std::size_t ModuleDecoder::read(float* out, std::size_t frames) {
    std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(frames), _frames - _next));
    _pcm.resize(want * 2);
    std::size_t done = 0;
    while (done < want) {
        // The length is in bytes, 4 per frame (two 16-bit samples), hence the factor here and the
        // division below.
        int got = ModPlug_Read(_file, _pcm.data() + done * 2, static_cast<int>((want - done) * 4));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got) / 4;
    }
    for (std::size_t i = 0; i < done * 2; ++i) out[i] = _pcm[i] / 32768.0f;
    _next += static_cast<std::int64_t>(done);
    return done;
}

bool ModuleDecoder::seek(std::int64_t frame) {
    if (frame < 0 || frame > _frames) return false;
    // libmodplug seeks in whole milliseconds, so frame 100 becomes 2 ms, while _next keeps the
    // exact frame.
    ModPlug_Seek(_file, static_cast<int>(frame * 1000 / kRate));
    _next = frame;
    return true;
}

}  // namespace nme::media
