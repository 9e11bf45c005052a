/*
 * Turns the JSON description of an object type into a record in two phases. unarchive reads the
 * type's own values and keeps its properties raw; link then links each parent found, fills the
 * gaps from it, and only afterwards parses the merged properties into a typed record. The order
 * matters because both the property values and the class that parses them may come from a parent.
 * getProperty reads the result the same way whether it ended up typed or raw, so it is meant for
 * use after link.
 */
#include "kqcore/world/WorldObjectData.h"

#include "kqcore/Log.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/world/WorldObjectPropertiesData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORFlagSet.h"

namespace kqcore::world {

using qorkit::ClassRegistry;
using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(ClassRegistry::define<WorldObjectData>(WorldObjectData::kClassName, data::BaseData::kClassName)
                          .factory());

namespace {

constexpr const char* kWorldObject = "kqcore.world.WorldObject";

const ClassRegistry::ClassInfo* worldObjectClass() { return ClassRegistry::instance().find(kWorldObject); }

// The class's static propertyClass, when it names a registered class.
const ClassRegistry::ClassInfo* propertyClassOf(const ClassRegistry::ClassInfo* info) {
    if (!info || !info->propertyClass) return nullptr;
    return ClassRegistry::instance().find(*info->propertyClass);
}

// Anything but an array gives an empty list, and elements that are not strings are skipped.
std::vector<std::string> stringsOf(const Dynamic& array) {
    std::vector<std::string> out;
    if (!array.isArray()) return out;
    for (const Dynamic& e : array.asArray())
        if (e.isString()) out.push_back(e.asString());
    return out;
}

}  // namespace

qorkit::support::QORFlagSet& WorldObjectData::_attributeFlagSet() {
    static qorkit::support::QORFlagSet set = [] {
        qorkit::support::QORFlagSet s;
        // Some names carry the bits they depend on, matching the setters of WorldObject:
        // directly_activatable 0x3 includes ACTIVATABLE, auto_activate 0x14 includes DETECTOR (0x4
        // + 0x10), and so does carriable 0x50 (0x40 + 0x10). COLLIDABLE has no name here; objects
        // start with it.
        s.registerManyWithIds(Dynamic::array({"activatable", 0x1, "directly_activatable", 0x3, "auto_activate", 0x14,
                                              "collectable", 0x8, "detector", 0x10, "roaming", 0x20, "carriable",
                                              0x50, "no_depth_sort", 0x80, "stackable", 0x100}));
        return s;
    }();
    return set;
}

WorldObjectData::WorldObjectData() = default;
WorldObjectData::~WorldObjectData() = default;

void WorldObjectData::init(const Dynamic& data) {
    // Set before the base init, so that a class chosen during that call is not overwritten by this
    // default.
    objectClass = worldObjectClass();
    BaseData::init(data);
}

void WorldObjectData::unarchive(const Dynamic& data) {
    id = QORParseUtils::extractString(data, "id", false);
    Dynamic inherits = QORParseUtils::extractArray_String(data, "inherit");
    if (inherits.isArray()) _inheritIds = stringsOf(inherits);
    else _inheritIds.reset();

    std::optional<std::string> className = QORParseUtils::extractString(data, "class", false);
    const ClassRegistry::ClassInfo* named = className ? ClassRegistry::instance().find(*className) : nullptr;
    // A missing or unregistered class name falls back to WorldObject without an error. A
    // registered one also replaces propertiesClass, even with null when it declares no property
    // class.
    if (named) {
        objectClass = named;
        propertiesClass = propertyClassOf(named);
    } else {
        objectClass = worldObjectClass();
    }

    visualName = QORParseUtils::extractString(data, "visual", false);
    detectionRadius = QORParseUtils::extractFloat(data, "detection_radius", false, 0);
    std::optional<std::vector<double>> outline = QORParseUtils::extractArray_Float(data, "shape");
    if (outline && !outline->empty()) shape = qorkit::make<qorkit::geom::QORPolygon>(*outline);
    anchor = QORParseUtils::extractVector2D(data, "anchor", false);
    attributes = _attributeFlagSet().getIdForSet(stringsOf(QORParseUtils::extractArray_String(data, "attributes")));

    std::optional<std::string> propsName = QORParseUtils::extractString(data, "properties_class", false);
    // Read after the class, so an explicit properties_class wins over the one the class declares;
    // an unregistered name changes nothing.
    if (propsName)
        if (const ClassRegistry::ClassInfo* p = ClassRegistry::instance().find(*propsName)) propertiesClass = p;
    _rawProperties = QORParseUtils::field(data, "properties");
}

void WorldObjectData::link(data::DataLibrary& library) {
    if (_linked || _linking) return;
    _linking = true;
    if (_inheritIds) {
        // Since inherit fills only what is unset, earlier parents win: with radii 0, 50 and 80 in
        // list order, a type without its own radius gets 50. Attribute bits add up over all linked
        // parents instead.
        for (const std::string& parentId : *_inheritIds) {
            Ref<WorldObjectData> parent = library.get<WorldObjectData>(parentId);
            if (!parent) continue;
            // A parent still linking is one of our own descendants in a loop: cut the loop here.
            if (parent->_linking) {
                Log::warn("World-object type '" + id.value_or("") + "' inherits '" + parentId +
                          "', which inherits it back; that parent is ignored.");
                continue;
            }
            // The parent must be complete before it is copied, so that values from grandparents
            // arrive through it.
            parent->link(library);
            inherit(*parent);
        }
    }
    _inheritIds.reset();
    // Parsed only now, when the raw block and propertiesClass both hold their inherited values.
    properties = parseAndLinkProperties(_rawProperties, library);
    _linking = false;
    _linked = true;
}

void WorldObjectData::inherit(const WorldObjectData& parent) {
    // WorldObject counts as unset, so a type that names it explicitly still takes its parent's
    // class.
    if (objectClass == worldObjectClass()) objectClass = parent.objectClass;
    if (!visualName) visualName = parent.visualName;
    if (!propertiesClass) propertiesClass = parent.propertiesClass;
    // The polygon and the anchor are shared with the parent, not copied; changing one in place
    // would change it for both.
    if (!shape) shape = parent.shape;
    if (!anchor) anchor = parent.anchor;
    if (detectionRadius == 0) detectionRadius = parent.detectionRadius;
    // A child can add bits but not drop a parent's: 0x8 with 0x100 gives 0x108.
    attributes |= parent.attributes;
    if (parent._rawProperties.isObject()) {
        // A raw value that is not an object has no fields to merge into, so an empty object
        // replaces it.
        if (!_rawProperties.isObject()) _rawProperties = Dynamic::object();
        QORParseUtils::inheritDynamic(_rawProperties, parent._rawProperties);
    }
}

Dynamic WorldObjectData::parseAndLinkProperties(const Dynamic& raw, data::DataLibrary& library) {
    if (!propertiesClass || raw.isNullOrUndefined()) return raw;
    ClassRegistry& registry = ClassRegistry::instance();
    // Property classes come from data: only records, or the empty properties base (whose instances
    // are never kept), are accepted.
    if (registry.isInstanceOf(propertiesClass->name, WorldObjectPropertiesData::kClassName)) return raw;
    Ref<data::BaseData> record = registry.createAs<data::BaseData>(propertiesClass->name, data::BaseData::kClassName);
    // The record reads its own fields before linking, since link may need ids found in them.
    record->unarchive(raw);
    record->link(library);
    return Dynamic(record);
}

Dynamic WorldObjectData::getProperty(const std::string& name) const {
    if (properties.isRef()) {
        if (auto fields = properties.asRef<qorkit::RefCounted>(); auto* typed = dynamic_cast<IWorldObjectProperties*>(fields.get()))
            return typed->getField(name);
        // A typed record that does not implement IWorldObjectProperties answers null for every
        // name.
        return nullptr;
    }
    Dynamic v = QORParseUtils::field(properties, name);
    // Undefined becomes null, so callers have a single "no value" to test for.
    return v.isUndefined() ? Dynamic(nullptr) : v;
}

Ref<qorkit::RefCounted> WorldObjectData::getRepresentativeAsset() {
    if (!visualName) return {};
    return qorkit::assets::QORAssets::getGraphic(*visualName);
}

Ref<WorldObjectData> WorldObjectData::create(const std::optional<std::string>& typeId,
                                             const std::optional<std::string>& visual,
                                             const std::string& objectClassName, int32_t attributeBits) {
    Ref<WorldObjectData> d = qorkit::make<WorldObjectData>();
    d->id = typeId;
    d->visualName = visual;
    d->objectClass = ClassRegistry::instance().find(objectClassName);
    // Unlike unarchive, an unregistered class name throws here instead of falling back to
    // WorldObject.
    if (!d->objectClass) throw qorkit::Error("Error: " + objectClassName + " is not a class.");
    d->attributes = attributeBits;
    return d;
}

}  // namespace kqcore::world
