// The list of every audio source that the main loop advances once per step; handle queries walk it,
// so a handle played on any world's source can be asked about in one place.
#pragma once

#include <vector>

#include "qorkit/runtime/Ref.h"

namespace qorkit::audio {

class QORAudioSource;

class QORAudioMixer {
public:
    QORAudioMixer();
    ~QORAudioMixer();
    QORAudioMixer(const QORAudioMixer&) = delete;
    QORAudioMixer& operator=(const QORAudioMixer&) = delete;

    // Moves the source here from any other mixer and resumes it.
    void add(const Ref<QORAudioSource>& source);
    // Pauses the source and lets it go; the core source becomes the default again if it was this one.
    void remove(QORAudioSource* source);
    bool stop(int handle);
    bool setVolume(int handle, double volume);
    void pause();
    void play();
    void setPaused(bool value);
    bool getPlaying(int handle) const;
    bool getPaused(int handle) const;
    bool getComplete(int handle) const;
    void update(double dt);

    const std::vector<Ref<QORAudioSource>>& sources() const { return _sources; }

private:
    std::vector<Ref<QORAudioSource>> _sources;
};

}  // namespace qorkit::audio
