// A loaded asset that reports whether its content has arrived and whether loading failed.
#pragma once

namespace qorkit::assets {

class IAsset {
public:
    virtual ~IAsset() = default;
    virtual bool get_loaded() const = 0;
    virtual bool get_error() const = 0;
};

}  // namespace qorkit::assets
