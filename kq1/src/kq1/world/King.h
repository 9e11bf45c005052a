// The king of an island: a world object whose clip (one of eight skins, chosen by its record's visual
// name) has eyes, eyelids, a mouth and two arms as named child clips. Four letter bubbles around his
// head show the island's letter sounds already learnt; his eyes wander between look targets and blink,
// or look at a point for a while; he talks, waves and can hide his face.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/geom/QORVector2D.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {
class QORClip;
}
namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics

namespace kq1::world {

class King : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq1.world.King";
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;

    std::vector<qorkit::Ref<kqcore::phonics::BubbleView>> gpcViews;
    std::string islandName = "meadow";
    std::vector<qorkit::geom::QORVector2D> gpcViewPositions;
    std::vector<qorkit::display::QORClip*> eyes;  // clips of the king's own visual
    std::vector<qorkit::display::QORClip*> eyelids;
    std::vector<qorkit::Ref<qorkit::QORObject>> lookTargets;
    qorkit::geom::QORVector2D lookPosition;
    double lookTime = 0;
    qorkit::display::QORClip* mouth = nullptr;
    qorkit::display::QORClip* rArm = nullptr;
    qorkit::display::QORClip* lArm = nullptr;
    double eyeRange = 0;
    uint32_t letterBackgroundColour = 0xFF5EA6C8;
    uint32_t letterColour = 0xFF5EA6C8;
    double letterScaleFloat = 1.0;

    King();
    ~King() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void setData(const qorkit::Ref<kqcore::world::WorldObjectData>& data, const Tag& tag = std::nullopt) override;
    void collectParts();
    void setGPC(std::size_t index, const GPC& gpc);
    void set_gpcs(const std::vector<GPC>& list);
    kqcore::phonics::BubbleView* getGPCView(const GPC& gpc) const;
    void lookAt(const qorkit::geom::QORVector2D& target, const std::string& animation = "happy", double time = 3);
    void talk(const qorkit::geom::QORVector2D& target, const std::string& animation = "happy", double time = 3);
    void mouthExpression(const std::string& animation = "open");
    void wave();
    void updateEye(double dt);
    void hideFeatures();

private:
    void _playEyelids(const std::string& animation);
};

}  // namespace kq1::world
