// Marks things a bitmap can draw (bitmaps and display nodes).
#pragma once

namespace qorkit::display {

class IDrawable {
public:
    virtual ~IDrawable() = default;
};

}  // namespace qorkit::display
