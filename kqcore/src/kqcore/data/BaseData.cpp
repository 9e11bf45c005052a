/*
 * Supplies the default behaviour of a content record: hooks that do nothing or return nothing, a
 * short text form and the static helpers. init clears the id and then runs the virtual unarchive,
 * so a record class needs to override only the hooks it uses.
 */
#include "kqcore/data/BaseData.h"

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/runtime/Uuid.h"

namespace kqcore::data {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BaseData>(BaseData::kClassName).factory());

void BaseData::init(const qorkit::Dynamic& data) {
    id.reset();
    if (!data.isNullOrUndefined()) unarchive(data);
}

void BaseData::unarchive(const qorkit::Dynamic&) {}

void BaseData::link(DataLibrary&) {}

std::vector<qorkit::Ref<BaseData>> BaseData::getSubData() { return {}; }

qorkit::Ref<qorkit::RefCounted> BaseData::getRepresentativeAsset() { return {}; }

std::string BaseData::className() const { return qorkit::ClassRegistry::instance().nameOf(*this); }

std::string BaseData::toString() const {
    // A class named "a.b.Word" with id "w1" gives "{Word:w1}".
    std::string name = className();
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
    return "{" + name + (id ? ":" + *id : std::string()) + "}";
}

std::string BaseData::generateUID() { return qorkit::Uuid::v4(qorkit::Random::current()); }

int BaseData::randomInt(int max) { return qorkit::Random::current().nextInt(max); }

int32_t BaseData::getHash(const std::optional<std::string>& text) {
    if (!text) return 0;
    // Unsigned arithmetic makes the wrap well defined; "ab" gives 97 * 31 + 98 = 3105.
    uint32_t h = 0;
    auto add = [&h](uint32_t unit) { h = h * 31u + unit; };
    for (char32_t cp : qorkit::Utf8::codePoints(*text)) {
        // Code points above the 16-bit range are hashed as their surrogate pair: U+1F600 adds
        // 0xD83D, then 0xDE00.
        if (cp >= 0x10000) {
            uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
            add(0xD800 + (v >> 10));
            add(0xDC00 + (v & 0x3FF));
        } else {
            add(static_cast<uint32_t>(cp));
        }
    }
    return static_cast<int32_t>(h);
}

}  // namespace kqcore::data
