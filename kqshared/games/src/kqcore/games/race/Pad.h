// A race pad: a float that drifts in from the right with a GPC bubble on top.
#pragma once

#include "kqcore/games/GPCPad.h"

namespace qorkit::assets {
class QORAssetLibrary;
}

namespace kqcore::games::race {

class Pad : public GPCPad {
public:
    static constexpr const char* PROP = "kqgames.race.prop";

    using GPCPad::init;
    virtual void init(qorkit::assets::QORAssetLibrary* library);
};

}  // namespace kqcore::games::race
