// Construction of one atlas region.
#include "qorkit/display/QORAtlasRectData.h"

#include "qorkit/display/QORAtlasData.h"

namespace qorkit::display {

QORAtlasRectData::QORAtlasRectData(QORAtlasData* atlas_, int index_) : atlas(atlas_), index(index_) {}

}  // namespace qorkit::display
