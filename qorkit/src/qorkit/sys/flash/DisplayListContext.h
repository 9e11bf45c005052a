// The render context this system draws with. The framework keeps a retained display list, so the
// context does not paint: it keeps the display nodes of the visuals of the lists it draws as
// children of one native container, in render-list order, and each frame writes every node's
// visibility, alpha and screen matrix. It also paints the letter-box bars, sets the stage colour to
// the world's clear colour, and covers the screen with black when flushed.
#pragma once

#include "nme/display/DisplayObjectContainer.h"
#include "nme/display/Sprite.h"
#include "qorkit/display/rendering/IDOMContext.h"
#include "qorkit/display/rendering/QORContext.h"
#include "qorkit/sys/flash/Node.h"

#include <vector>

namespace nme::display {
class Stage;
}

namespace qorkit::sys::flash {

class DisplayListContext : public display::rendering::QORContext, public display::rendering::IDOMContext {
public:
    // Where newly added nodes wait, out of sight, until their first screen matrix.
    static constexpr double PARKED = -20000;

    void init(nme::display::DisplayObjectContainer* nativeContext);

    void draw(display::rendering::QORRenderList& list, QORCamera& camera, uint32_t clearColor) override;
    void flush() override;
    void updateLetterBoxing(double offsetY, double offsetX) override;

    void addList(display::rendering::QORRenderList& list);
    void add(Node* node) override;
    bool remove(Node* node) override;
    void sortToMatch(display::rendering::QORRenderList& list) override;
    void swap(Node* oldNode, Node* newNode, display::rendering::QORRenderList& list) override;

    ~DisplayListContext() override;

    nme::display::DisplayObjectContainer* _nativeContext = nullptr;  // held by the display list
    Ref<Node> _bars;
    std::vector<Ref<display::rendering::QORRenderList>> _renderlists;
    Ref<nme::display::Sprite> _clearOverlay;
    uint32_t _lastClearColor = 0xFF000000;
    bool _barsDirty = false;
    bool _orderDirty = false;  // the container's order is to match the list's before the next draw
    geom::QORRect _tempRect;
    geom::QORRect _tempRect2;

private:
    nme::display::Stage* _stage() const;
    void _park(Node* node);
    void _raiseBars();
    void _matchOrder(display::rendering::QORRenderList& list);

    std::vector<nme::display::DisplayObject*> _order;  // kept for its capacity
};

}  // namespace qorkit::sys::flash
