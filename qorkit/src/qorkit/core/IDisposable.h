// Things with an explicit dispose that releases what they hold (atlases, clips, bitmaps).
#pragma once

namespace qorkit::core {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual bool get_disposed() const = 0;
    virtual void dispose() = 0;
};

}  // namespace qorkit::core
