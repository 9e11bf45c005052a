// A signal connection as an object, for signals used by name: `connect` called through the class
// registry hands one back in a dynamic value, and its `dispose` is reached by name too.
#pragma once

#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::core {

class NamedSignalConnection : public RefCounted {
public:
    NamedSignalConnection() = default;
    explicit NamedSignalConnection(QORSignalConnection c) : connection(c) {}

    QORSignalConnection connection;
};

}  // namespace qorkit::core
