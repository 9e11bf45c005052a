// Base of display assets that show one frame at a time (sprites, clips): a frame count, the frame
// shown and a pending seek, named ranges and a playing flag, advanced at its own timestep of 1/30 s
// whatever the game's step. Nothing loops here: a range stops on its end, plain playback on the last
// frame; subclasses draw frames in buildFrame.
#pragma once

#include "qorkit/display/IAnimatable.h"
#include "qorkit/display/QORAnimationData.h"
#include "qorkit/sys/flash/Node.h"

#include <memory>

namespace qorkit::display {

class QORBaseAnimatable : public sys::flash::Node, public IAnimatable {
public:
    static constexpr double DEFAULT_TIMESTEP = 1.0 / 30.0;
    static constexpr double TOLERANCE = 0.001;

    void init() override;

    int get_frame() const override { return _seekFrame != -1 ? _seekFrame : _builtFrame; }
    int set_frame(int frame) override;
    std::optional<std::string> get_currentAnimation() const override;
    bool get_playing() const override { return playing; }
    int get_frameCount() const override { return frameCount; }
    void update(double dt) override;
    virtual int getNextPlaybackFrame(int frame);
    void play(const std::optional<std::string>& name = std::nullopt) override;
    void stop() override { playing = false; }
    virtual void buildFrame(int frame) { _builtFrame = frame; }

    int frameCount = 0;
    bool playing = false;
    // Shared with the data the asset was made from, not copied.
    std::shared_ptr<QORAnimationMap> animations;
    Ref<QORAnimationData> _currentAnimationData;
    int _seekFrame = 0;
    int _builtFrame = -1;
    double _timeAccumilator = 0;
    double _targetTimestep = DEFAULT_TIMESTEP;
};

}  // namespace qorkit::display
