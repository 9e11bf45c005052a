// Tracker modules (MOD, S3M, XM, IT and the other formats libmodplug reads), rendered at 44.1 kHz
// stereo. Looping inside the module is off, so every module has an end.
#pragma once

#include "nme/media/SoundDecoder.h"

struct _ModPlugFile;

namespace nme::media {

class ModuleDecoder : public SoundDecoder {
public:
    static std::unique_ptr<SoundDecoder> open(const Bytes& bytes);
    ~ModuleDecoder() override;

    int channels() const override { return 2; }
    int sampleRate() const override { return kRate; }
    std::int64_t frameCount() const override { return _frames; }
    std::size_t read(float* out, std::size_t frames) override;
    bool seek(std::int64_t frame) override;

private:
    static constexpr int kRate = 44100;
    ModuleDecoder() = default;

    _ModPlugFile* _file = nullptr;
    std::int64_t _frames = 0;
    std::int64_t _next = 0;
    std::vector<std::int16_t> _pcm;
};

}  // namespace nme::media
