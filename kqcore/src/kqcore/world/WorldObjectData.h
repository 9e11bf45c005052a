// A world-object type: which WorldObject class to make, its picture, detection radius, collision
// outline, anchor, behaviour bits and a block of properties (parsed into a typed record when the
// type names a record class). Read from "world_objects" and from every map instance; "inherit"
// names parent types whose values fill what this type leaves unset. Parents are linked on demand;
// a chain that loops back on itself is cut where it closes, with a warning.
#pragma once

#include "kqcore/data/BaseData.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::geom {
class QORPolygon;
class QORVector2D;
}
namespace qorkit::support {
class QORFlagSet;
}

namespace kqcore::world {

class WorldObjectData : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.WorldObjectData";

    const qorkit::ClassRegistry::ClassInfo* objectClass = nullptr;  // set to WorldObject by init
    std::optional<std::string> visualName;
    int32_t attributes = 0;
    qorkit::Ref<qorkit::geom::QORPolygon> shape;
    qorkit::Ref<qorkit::geom::QORVector2D> anchor;
    const qorkit::ClassRegistry::ClassInfo* propertiesClass = nullptr;
    qorkit::Dynamic _rawProperties = qorkit::Dynamic::undefined();
    // A typed record (held as a reference) or the raw object; undefined when none.
    qorkit::Dynamic properties = qorkit::Dynamic::undefined();
    double detectionRadius = 0;
    std::optional<std::vector<std::string>> _inheritIds;
    bool _linked = false;
    bool _linking = false;

    WorldObjectData();
    ~WorldObjectData() override;
    void init(const qorkit::Dynamic& data = qorkit::Dynamic::undefined()) override;

    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;
    void inherit(const WorldObjectData& parent);
    qorkit::Dynamic parseAndLinkProperties(const qorkit::Dynamic& raw, data::DataLibrary& library);
    // A field of the typed record (through IWorldObjectProperties) or of the raw object; null when none.
    qorkit::Dynamic getProperty(const std::string& name) const;
    bool hasAttributes(int32_t bits) const { return (attributes & bits) == bits; }
    qorkit::Ref<qorkit::RefCounted> getRepresentativeAsset() override;

    // A type made in code: nothing but these four values; never linked unless a library links it.
    static qorkit::Ref<WorldObjectData> create(const std::optional<std::string>& id,
                                               const std::optional<std::string>& visual,
                                               const std::string& objectClassName, int32_t attributes = 0);

    static qorkit::support::QORFlagSet& _attributeFlagSet();
};

// Typed property records answer getProperty by field name through this.
class IWorldObjectProperties {
public:
    virtual ~IWorldObjectProperties() = default;
    virtual qorkit::Dynamic getField(const std::string& name) const = 0;
};

}  // namespace kqcore::world
