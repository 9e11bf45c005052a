// The connections a widget makes to signals of its own parts (its listener, its child buttons).
// Their closures capture the widget's raw `this`, so they are cut when the widget goes.
#pragma once

#include "qorkit/core/QORSignalConnection.h"

#include <vector>

namespace kqui {

class SignalLinks {
public:
    SignalLinks() = default;
    SignalLinks(const SignalLinks&) = delete;
    SignalLinks& operator=(const SignalLinks&) = delete;
    ~SignalLinks() { clear(); }

    void add(qorkit::core::QORSignalConnection connection) { _connections.push_back(connection); }
    void clear() {
        for (qorkit::core::QORSignalConnection& c : _connections) c.dispose();
        _connections.clear();
    }

private:
    std::vector<qorkit::core::QORSignalConnection> _connections;
};

}  // namespace kqui
