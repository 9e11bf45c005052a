#include "kqcore/games/run/BaseBuilder.h"

namespace kqcore::games::run {

BaseBuilder::BaseBuilder(double segmentLength)
    : start(qorkit::make<qorkit::geom::QORVector2D>()),
      from(qorkit::make<qorkit::geom::QORVector2D>()),
      to(qorkit::make<qorkit::geom::QORVector2D>()),
      _segmentLength(segmentLength) {}

BaseBuilder::~BaseBuilder() = default;

void BaseBuilder::baseInit(const qorkit::geom::QORVector2D& point) {
    start->setFrom(point);
    from->setFrom(point);
    to->setFrom(point);
    complete = false;
}

}  // namespace kqcore::games::run
