// Base of every content record read from the JSON data files: an id, the record hooks the data
// library drives (unarchive, link, owned sub-records, a representative asset), its text form and a
// few static helpers (UUIDs, random integers, the stable text hash the account code also uses).
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::data {

class DataLibrary;

class BaseData : public qorkit::RefCounted {
public:
    // The dotted name every record class registers as its base.
    static constexpr const char* kClassName = "kqcore.data.BaseData";

    BaseData() = default;
    // Unarchives the data when it is given (neither undefined nor null).
    virtual void init(const qorkit::Dynamic& data = qorkit::Dynamic::undefined());

    // Null until the record class sets it (from its JSON, with a type prefix).
    std::optional<std::string> id;

    virtual void unarchive(const qorkit::Dynamic& data);
    // Resolves references to other records once a whole load has been unarchived.
    virtual void link(DataLibrary& library);
    // Further records this one owns, which the library holds too; empty for none.
    virtual std::vector<qorkit::Ref<BaseData>> getSubData();
    virtual qorkit::Ref<qorkit::RefCounted> getRepresentativeAsset();

    // "{" + last component of the class's dotted name + ":" + id + "}", without ":" + id when null.
    virtual std::string toString() const;
    // The registered dotted class name ("" for an unregistered class).
    std::string className() const;

    // A random version-4 UUID, lower-case 8-4-4-4-12.
    static std::string generateUID();
    // 0 .. max - 1; 0 when max <= 0.
    static int randomInt(int max);
    // h = h * 31 + c over the text's UTF-16 code units, wrapping at 32 bits; 0 for no or empty text.
    static int32_t getHash(const std::optional<std::string>& text);
};

}  // namespace kqcore::data
