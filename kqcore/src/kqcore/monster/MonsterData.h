// A monster's appearance: one part record per slot. Its stored form (the archive, which saves and
// the account service keep) is the part ids joined with ","; reading an archive always yields a
// complete monster, the core slots it lacks being filled at random from the loaded part records.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::session {
class Save;
}

namespace kqcore::monster {

class MonsterPartData;

class MonsterData : public qorkit::RefCounted {
public:
    using Parts = std::map<std::string, qorkit::Ref<MonsterPartData>>;

    // Null archive: a random monster. The save owns this record (an up-link, never archived or copied).
    explicit MonsterData(const std::optional<std::string>& archive = std::nullopt, session::Save* save = nullptr);

    Parts parts;
    session::Save* save = nullptr;

    // The slots every monster has, in this order.
    static const std::vector<std::string>& CORE_BODY_PARTS();

    void unarchive(const std::optional<std::string>& archive);
    std::string archive() const;
    qorkit::Ref<MonsterData> copy() const;
    void randomise();
    void randomisePart(const std::string& slot);
    void addPart(const qorkit::Ref<MonsterPartData>& part);
    void addPartsArray(const std::vector<qorkit::Ref<MonsterPartData>>& parts);
    void removePart(const std::string& slot);
    qorkit::Ref<MonsterPartData> getPart(const std::string& slot) const;
    bool hasPart(const MonsterPartData* part) const;
    // The asset path (not the graphic) of the slot's part for the facing's direction.
    std::optional<std::string> getAssetForBodyPart(const std::string& slot, int facing) const;
};

}  // namespace kqcore::monster
