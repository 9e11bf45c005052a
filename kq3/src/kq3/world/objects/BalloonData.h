// A balloon a message book holds: its word and where it floats, relative to the book.
#pragma once

#include "kqcore/data/BaseData.h"
#include "qorkit/geom/QORVector2D.h"

namespace kqcore::phonics {
class WordData;
}

namespace kq3::world::objects {

class BalloonData : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq3.world.objects.BalloonData";

    qorkit::Ref<kqcore::phonics::WordData> word;
    qorkit::geom::QORVector2D position;

    BalloonData();
    ~BalloonData() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::objects
