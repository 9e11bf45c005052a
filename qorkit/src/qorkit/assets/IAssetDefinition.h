// Marks records that define an asset (sprite data, atlas rectangles, clip data, vector images).
#pragma once

namespace qorkit::assets {

class IAssetDefinition {
public:
    virtual ~IAssetDefinition() = default;
};

}  // namespace qorkit::assets
