// A component that plays sounds and hands back integer handles for them. Each world owns one; the
// audio facade owns a core source. Playing sounds are pooled records in an intrusive list, advanced
// by the mixer once per step and recycled when complete, so steady play allocates nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "qorkit/audio/ActiveSound.h"
#include "qorkit/components/QORComponent.h"

namespace qorkit::audio {

class QORAudioMixer;

class QORAudioSource : public qorkit::components::QORComponent {
public:
    QORAudioSource();
    ~QORAudioSource() override;

    ActiveSound* _firstPool = nullptr;
    ActiveSound* _firstActive = nullptr;
    bool paused = false;
    int activeSounds = 0;
    QORAudioMixer* mixer = nullptr;

    int play(const Ref<nme::media::Sound>& sound, double volume = 1.0, bool loop = false);
    ActiveSound* addSound(const Ref<nme::media::Sound>& sound, double volume, bool loop);
    int playSection(const Ref<nme::media::Sound>& sound, double start, double end = -1, double volume = 1.0);
    // Without a handle every active sound stops.
    bool stop(std::optional<int> handle = std::nullopt);
    bool setVolume(int handle, double volume);
    bool getPlaying(int handle) const;
    bool getPaused(int handle) const;
    bool getComplete(int handle) const;
    bool exists(int handle) const;
    ActiveSound* getSoundForHandle(int handle) const;
    bool set_paused(bool value);

    void update(double dt) override;
    void dispose() override;

private:
    // Every record this source ever made; the two lists link into it.
    std::vector<std::unique_ptr<ActiveSound>> _records;
};

}  // namespace qorkit::audio
