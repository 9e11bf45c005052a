// The content data library: turns the top-level object of a parsed data file into records of the
// classes registered under its keys, keeps them by id and by exact class, and answers lookups.
// Record classes are known by their registered dotted names (ClassRegistry, base BaseData).
#pragma once

#include "kqcore/data/BaseData.h"

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kqcore::data {

class DataLibrary {
public:
    using Records = std::vector<qorkit::Ref<BaseData>>;
    using Timings = std::map<std::string, double>;

    struct TypeEntry {
        std::string dataClass;  // dotted name of the record class
        bool canOverride = false;
    };

    // Type key -> entry, shared by every library; never cleared.
    static std::map<std::string, TypeEntry>& types();
    static void registerType(const std::string& key, const std::string& dataClass, bool canOverride = false);
    template <class T>
    static void registerType(const std::string& key, bool canOverride = false) {
        registerType(key, qorkit::ClassRegistry::instance().nameOf<T>(), canOverride);
    }

    // Creates and adds the records of one parsed data file, appending each to `out`. An error of a
    // record's own unarchive is raised again with the record named ("In record <key>[<index>]").
    void unarchive(const qorkit::Dynamic& json, Records& out, Timings* timings = nullptr);
    Records unarchive(const qorkit::Dynamic& json, Timings* timings = nullptr);
    // Adds the record and, recursively, its sub-data.
    void add(const qorkit::Ref<BaseData>& record, Records* out = nullptr);
    // Drops the record from its class's list, and from the id index only while the index still holds
    // this very record (a later record that took over the id stays).
    void remove(const qorkit::Ref<BaseData>& record);

    qorkit::Ref<BaseData> get(const std::string& id) const;
    template <class T>
    qorkit::Ref<T> get(const std::string& id, bool mustExist = false) const {
        qorkit::Ref<T> found = qorkit::cast<T>(get(id));
        if (!found && mustExist) throw qorkit::Error("Request for unknown data " + id);
        return found;
    }

    // The records of exactly that class in the order added; null when none was ever added.
    const Records* getAllForType(const std::string& className) const;
    template <class T>
    std::optional<std::vector<qorkit::Ref<T>>> getAll() const {
        const Records* all = getAllForType(qorkit::ClassRegistry::instance().nameOf<T>());
        if (!all) return std::nullopt;
        std::vector<qorkit::Ref<T>> typed;
        typed.reserve(all->size());
        for (const auto& r : *all) typed.push_back(qorkit::cast<T>(r));
        return typed;
    }

    template <class T>
    std::vector<qorkit::Ref<T>>& getMany(const std::vector<std::string>& ids, const std::optional<std::string>& prefix,
                                         std::vector<qorkit::Ref<T>>& out, bool mustExist = false) const {
        for (const auto& id : ids) {
            qorkit::Ref<T> found = get<T>(prefix ? *prefix + id : id);
            if (found) out.push_back(found);
            else if (mustExist) throw qorkit::Error("Request for unknown id " + id);
        }
        return out;
    }
    template <class T>
    std::vector<qorkit::Ref<T>> getMany(const std::vector<std::string>& ids,
                                        const std::optional<std::string>& prefix = std::nullopt,
                                        bool mustExist = false) const {
        std::vector<qorkit::Ref<T>> out;
        getMany<T>(ids, prefix, out, mustExist);
        return out;
    }

    // The ids of every record held by id.
    std::vector<std::string> list() const;

private:
    std::unordered_map<std::string, qorkit::Ref<BaseData>> _data;
    std::unordered_map<std::string, Records> _dataByType;
};

}  // namespace kqcore::data
