// What a visual drives on an asset that shows one frame at a time: frame control, named ranges,
// playing state and the per-step update.
#pragma once

#include <optional>
#include <string>

namespace qorkit::display {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual int get_frame() const = 0;
    virtual int set_frame(int frame) = 0;
    virtual std::optional<std::string> get_currentAnimation() const = 0;
    virtual bool get_playing() const = 0;
    virtual int get_frameCount() const = 0;
    virtual void update(double dt) = 0;
    // Without a name, resumes; with one, seeks the range's start and plays it.
    virtual void play(const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void stop() = 0;
};

}  // namespace qorkit::display
