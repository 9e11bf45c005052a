// Typed signals: QORSignal0 takes no argument, QORSignal1 to QORSignal3 take one to three (dynamic
// values unless typed, e.g. QORSignal2<int, int>). connect returns the connection that the holder
// disposes to stop listening; emit calls the listeners in the order they were connected.
#pragma once

#include <functional>
#include <utility>

#include "qorkit/core/QORSignalBase.h"
#include "qorkit/runtime/Dynamic.h"

namespace qorkit::core {

template <class... A>
class QORSignal : public QORSignalBase {
public:
    using Listener = std::function<void(A...)>;

    QORSignalConnection connect(Listener listener) { return baseConnect(std::move(listener)); }
    void emit(A... args) { emitAs<Listener>(args...); }
};

using QORSignal0 = QORSignal<>;
template <class T1 = Dynamic>
using QORSignal1 = QORSignal<T1>;
template <class T1 = Dynamic, class T2 = Dynamic>
using QORSignal2 = QORSignal<T1, T2>;
template <class T1 = Dynamic, class T2 = Dynamic, class T3 = Dynamic>
using QORSignal3 = QORSignal<T1, T2, T3>;

}  // namespace qorkit::core
