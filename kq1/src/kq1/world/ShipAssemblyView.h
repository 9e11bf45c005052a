// The blueprint overlay of the monster's broken spaceship: the parts fixed so far in colour, the
// rest as black silhouettes. It drops in, celebrates the part being fixed now, or, for the last
// part, flies every part to its place and sends the whole ship off to the right; then it calls
// onComplete once and removes itself.
#pragma once

#include "qorkit/QORObject.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kq1::world {

class ShipAssemblyView : public qorkit::QORObject {
public:
    static constexpr int PART_COUNT = 8;
    static constexpr const char* BACKGROUND = "kq1/assets/images/ship-parts/blueprintbackground.png";
    static constexpr const char* WHOLE_SHIP = "kq.core.ui.ImgShip";

    std::function<void()> onComplete;
    std::vector<qorkit::Ref<qorkit::QORObject>> _shipParts;
    int _fixedPart = 0;
    std::vector<std::string> _partImages;
    // Part index -> assembled x, assembled y, blueprint x, blueprint y.
    std::map<int, std::array<double, 4>> _partMap;
    qorkit::Ref<qorkit::QORObject> _assembledShip;

    ShipAssemblyView();
    ~ShipAssemblyView() override;
    using qorkit::QORObject::init;
    // The part is kept within the ship's eight parts.
    virtual void init(int fixedPart);

    void added() override;
    void reveal(bool animated);
    void layout();
    void addPart();
    void assembleShip();
    void dismiss();

private:
    void _dropIn(bool animated);
    void _finish();
    void _starBurstAt(double x, double y);
};

}  // namespace kq1::world
