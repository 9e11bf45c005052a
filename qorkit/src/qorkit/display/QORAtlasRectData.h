// One region of an atlas texture and where its top-left corner is drawn.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::display {

class QORAtlasData;

class QORAtlasRectData : public RefCounted, public assets::IAssetDefinition {
public:
    QORAtlasRectData(QORAtlasData* atlas_ = nullptr, int index_ = 0);

    geom::QORRect rect;
    geom::QORVector2D offset;
    // Up-link to the owning atlas data (which holds this rectangle).
    Weak<QORAtlasData> atlas;
    int index = 0;
};

}  // namespace qorkit::display
