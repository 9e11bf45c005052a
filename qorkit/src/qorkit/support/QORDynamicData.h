// A typed view over one dynamic object: the field readers with the viewed object as the data, plus
// existence tests, writes, removal, the key list and the difference between two objects.
#pragma once

#include "qorkit/helpers/QORParseUtils.h"

namespace qorkit::support {

class QORDynamicData {
public:
    QORDynamicData() = default;
    QORDynamicData(Dynamic data) : _data(std::move(data)) {}
    static QORDynamicData _new() { return QORDynamicData(Dynamic::object()); }

    const Dynamic& data() const { return _data; }
    operator const Dynamic&() const { return _data; }

    void set(std::string_view key, Dynamic value) const { _data.set(key, std::move(value)); }
    // Unlike the typed getters, a field holding null is returned (as null), not treated as missing.
    Dynamic get(std::string_view key, bool required = true, Dynamic def = Dynamic()) const;
    bool exists(std::string_view key) const { return _data.isObject() && _data.has(key); }
    bool remove(std::string_view key) const { return _data.isObject() && _data.remove(key); }
    std::vector<std::string> keys() const { return _data.isObject() ? _data.keys() : std::vector<std::string>(); }

    std::optional<std::string> getString(std::string_view key, bool required = true,
                                         std::optional<std::string> def = std::nullopt) const {
        return helpers::QORParseUtils::extractString(_data, key, required, std::move(def));
    }
    int32_t getInt(std::string_view key, bool required = true, int32_t def = 0) const {
        return helpers::QORParseUtils::extractInt(_data, key, required, def);
    }
    double getFloat(std::string_view key, bool required = true, double def = 0) const {
        return helpers::QORParseUtils::extractFloat(_data, key, required, def);
    }
    bool getBool(std::string_view key, bool required = true, bool def = false) const {
        return helpers::QORParseUtils::extractBool(_data, key, required, def);
    }
    int64_t getTimestampSeconds(std::string_view key, bool required = true, int64_t def = 0) const {
        return helpers::QORParseUtils::extractTimestampSeconds(_data, key, required, def);
    }
    Ref<geom::QORVector2D> getVector2D(std::string_view key, bool required = true,
                                       Ref<geom::QORVector2D> def = {}) const {
        return helpers::QORParseUtils::extractVector2D(_data, key, required, std::move(def));
    }
    const ClassRegistry::ClassInfo* getClass(std::string_view key, bool required = true,
                                             const ClassRegistry::ClassInfo* def = nullptr) const {
        return helpers::QORParseUtils::extractClass(_data, key, required, def);
    }
    // Required by default here, unlike the array reader it calls.
    Dynamic getArray(std::string_view key, bool required = true, Dynamic def = Dynamic()) const {
        return helpers::QORParseUtils::extractArray_getArray_T(_data, key, required, std::move(def));
    }
    Dynamic getDynamicArray(std::string_view key, bool required = false, Dynamic def = Dynamic()) const {
        return helpers::QORParseUtils::extractDynamicArray(_data, key, required, std::move(def));
    }

    // The fields of this object missing from `other` or holding a different value there.
    Dynamic getChanges(const Dynamic& other) const;

private:
    Dynamic _data;
};

}  // namespace qorkit::support
