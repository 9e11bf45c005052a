// Volume (0..1) and pan (-1 left .. 1 right) of one playing sound.
#pragma once

namespace nme::media {

struct SoundTransform {
    SoundTransform() = default;
    explicit SoundTransform(double volume, double pan = 0) : volume(volume), pan(pan) {}

    double volume = 1.0;
    double pan = 0.0;
};

}  // namespace nme::media
