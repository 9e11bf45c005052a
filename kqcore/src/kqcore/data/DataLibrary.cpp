/*
 * Builds records from parsed JSON and keeps them in two indexes, one by id and one by class name.
 * A key of the JSON object picks a registered type, each element under it becomes a record that
 * unarchives itself, and add files it together with its sub-data. Types must be registered before
 * a file that uses them is read, since unknown keys are skipped silently. Nothing here calls link;
 * that is left to the caller once its files are loaded.
 */
#include "kqcore/data/DataLibrary.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/Clock.h"

#include <algorithm>

namespace kqcore::data {

using qorkit::Dynamic;
using qorkit::Ref;

std::map<std::string, DataLibrary::TypeEntry>& DataLibrary::types() {
    // A function-local table exists from its first use, so registrations made during static
    // initialisation work in whatever order they run.
    static std::map<std::string, TypeEntry> table;
    return table;
}

void DataLibrary::registerType(const std::string& key, const std::string& dataClass, bool canOverride) {
    types()[key] = TypeEntry{dataClass, canOverride};
}

DataLibrary::Records DataLibrary::unarchive(const Dynamic& json, Timings* timings) {
    Records out;
    unarchive(json, out, timings);
    return out;
}

void DataLibrary::unarchive(const Dynamic& json, Records& out, Timings* timings) {
    if (!json.isObject()) return;
    const auto& registry = qorkit::ClassRegistry::instance();
    for (const auto& key : json.keys()) {
        const double started = qorkit::Clock::current().timerStamp();
        auto entry = types().find(key);
        if (entry == types().end()) continue;
        Dynamic value = json.get(key);
        // A single value is treated as a list of one, so its errors name index 0.
        Dynamic elements = value.isArray() ? value : Dynamic::array({value});
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Dynamic element = elements.get(i);
            std::string className = entry->second.dataClass;
            if (entry->second.canOverride) {
                auto named = qorkit::helpers::QORParseUtils::extractString(element, "data_class", false);
                // An override counts only when it names a registered class derived from BaseData;
                // otherwise the default class is kept.
                if (named && registry.find(*named) && registry.isInstanceOf(*named, BaseData::kClassName))
                    className = *named;
            }
            Ref<BaseData> record;
            try {
                record = registry.createAs<BaseData>(className, BaseData::kClassName);
                record->unarchive(element);
            } catch (const std::exception& e) {
                throw qorkit::Error(std::string(e.what()) + "\nIn record " + key + "[" + std::to_string(i) + "]");
            }
            // Must follow unarchive, which is where a record gets the id that add files it under.
            // Records added before a failing element stay in the library.
            add(record, &out);
        }
        if (timings) (*timings)[entry->second.dataClass] += qorkit::Clock::current().timerStamp() - started;
    }
}

void DataLibrary::add(const Ref<BaseData>& record, Records* out) {
    if (!record) return;
    Records& ofClass = _dataByType[record->className()];
    // A later record with the same id replaces the earlier one here, yet both stay in their class
    // lists.
    if (record->id) _data[*record->id] = record;
    if (out) out->push_back(record);
    ofClass.push_back(record);
    for (const auto& sub : record->getSubData()) add(sub, out);
}

void DataLibrary::remove(const Ref<BaseData>& record) {
    if (!record) return;
    if (record->id) {
        auto held = _data.find(*record->id);
        if (held != _data.end() && held->second == record) _data.erase(held);
    }
    auto list = _dataByType.find(record->className());
    if (list == _dataByType.end()) return;
    auto it = std::find(list->second.begin(), list->second.end(), record);
    if (it != list->second.end()) list->second.erase(it);
}

Ref<BaseData> DataLibrary::get(const std::string& id) const {
    auto it = _data.find(id);
    return it == _data.end() ? Ref<BaseData>() : it->second;
}

const DataLibrary::Records* DataLibrary::getAllForType(const std::string& className) const {
    auto it = _dataByType.find(className);
    // The pointer is to the live list, so adding or removing records of this class can invalidate
    // iterators into it.
    return it == _dataByType.end() ? nullptr : &it->second;
}

std::vector<std::string> DataLibrary::list() const {
    std::vector<std::string> ids;
    ids.reserve(_data.size());
    for (const auto& [id, record] : _data) ids.push_back(id);
    return ids;
}

}  // namespace kqcore::data
