// Draws one monster from one facing: the rig clip of the facing's direction from the monster clip
// library (mirrored for the three right-hand facings), with each part's artwork placed into the
// rig's container and marker layers of its slot; the second layer of a pair shows a mirrored copy.
// It is a frame-animated node, so an engine visual can hold it and play the rig's animations.
#pragma once

#include "qorkit/display/QORBaseAnimatable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {
class QORClip;
}

namespace kqcore::monster {

class MonsterData;
class MonsterPartData;

class MonsterVisual : public qorkit::display::QORBaseAnimatable {
public:
    using Loader = std::function<qorkit::Ref<qorkit::RefCounted>(const std::string& name, const std::string& tag)>;

    MonsterVisual();
    ~MonsterVisual() override;
    void init(const qorkit::Ref<MonsterData>& data, int facing);

    int _facing = 0;
    qorkit::Ref<qorkit::display::QORClip> _rig;
    qorkit::Ref<MonsterData> _data;

    // Part slot -> the rig layers that show it (a second name gets a mirrored copy).
    static const std::map<std::string, std::vector<std::string>>& CONTAINER_NAMES();

    // The clip library the rigs and the part pictures come from.
    static constexpr const char* LIBRARY = "kqcore/assets/monster/monster.json";
    // Raises an error naming the library when a facing's rig, a rig's layer of CONTAINER_NAMES or
    // the picture of a loaded part record is missing: the monster would be drawn in part or not at
    // all.
    static void requireLibrary();

    static qorkit::Ref<qorkit::display::QORClip> createClipForMonster(const qorkit::Ref<MonsterData>& data, int facing,
                                                                      const Loader& loader = nullptr,
                                                                      const std::optional<std::string>& tag = std::nullopt);
    static std::optional<std::string> getMonsterClipNameForFacing(int facing);
    static void setDataForClip(qorkit::display::QORClip* clip, int facing, const MonsterData* data);
    static void setPartForClip(qorkit::display::QORClip* clip, int facing, const std::string& slot,
                               const MonsterPartData* part);

    const qorkit::Ref<MonsterData>& set_data(const qorkit::Ref<MonsterData>& data);
    const qorkit::Ref<MonsterData>& get_data() const { return _data; }
    // These change the picture only; callers change the record themselves.
    void setPart(const std::string& slot, const MonsterPartData* part);
    void addPart(const MonsterPartData* part);
    void removePart(const std::string& slot);

    std::optional<std::string> get_currentAnimation() const override;
    void update(double dt) override;
    void play(const std::optional<std::string>& name = std::nullopt) override;
    void stop() override;

private:
    using QORBaseAnimatable::init;
};

}  // namespace kqcore::monster
