/*
 * Manages the weak block, which is freed once both the target and its last weak handle are gone,
 * in either order.
 */
#include "qorkit/runtime/Ref.h"

namespace qorkit {

RefCounted::~RefCounted() {
    if (_weak) {
        _weak->target = nullptr;
        if (_weak->weakCount == 0) delete _weak;
    }
}

void detail::releaseWeak(WeakBlock* block) noexcept {
    if (--block->weakCount == 0 && !block->target) delete block;
}

detail::WeakBlock* RefCounted::_weakBlock() const {
    // Created on first request with a count of zero; the caller adds its own share.
    if (!_weak) _weak = new detail::WeakBlock{const_cast<RefCounted*>(this), 0};
    return _weak;
}

}  // namespace qorkit
