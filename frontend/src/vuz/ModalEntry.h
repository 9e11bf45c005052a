// A modal object shown (or waiting to be shown) over the dimming overlay.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace vuz {

class ModalEntry : public qorkit::RefCounted {
public:
    // Option bit: a tap on the overlay dismisses the modal.
    static constexpr int MODAL_OPT_OVERLAY_DISMISS = 1;

    using Callback = std::function<void(qorkit::QORObject* obj)>;

    qorkit::Ref<qorkit::QORObject> obj;
    int style = 0;
    Callback onPresent;
    Callback onDismiss;
    int options = 0;
};

}  // namespace vuz
