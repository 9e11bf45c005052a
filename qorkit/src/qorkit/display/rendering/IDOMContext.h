// A render context that mirrors a render list into a native display list and is told of every
// insertion, removal, node replacement and re-ordering of the lists it draws.
#pragma once

namespace qorkit::sys::flash {
class Node;
}

namespace qorkit::display::rendering {

class QORRenderList;

class IDOMContext {
public:
    virtual ~IDOMContext() = default;
    virtual void add(sys::flash::Node* node) = 0;
    virtual void sortToMatch(QORRenderList& list) = 0;
    virtual bool remove(sys::flash::Node* node) = 0;
    virtual void swap(sys::flash::Node* oldNode, sys::flash::Node* newNode, QORRenderList& list) = 0;
    virtual void flush() = 0;
};

}  // namespace qorkit::display::rendering
