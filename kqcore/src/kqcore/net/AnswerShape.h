// The shape a successful service answer must have before any flow acts on it: a record, its
// tokens texts free of control characters (they go into later request headers), its lists of
// players and saves lists of records, for the calls that bring a user or player back, the token
// that proves it, and for the calls that fetch one player or save, that record's identity and
// fields of their kinds. An answer of another shape is refused whole.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <optional>
#include <string>

namespace kqcore::net {

class AnswerShape {
public:
    // What the call needs beyond the common rules.
    enum class Expect { Any, User, UserInData, Player, PlayerRecord, SaveRecord };

    // Why the answer is refused, or nothing when it may reach the call's success side.
    static std::optional<std::string> fault(const qorkit::Dynamic& answer, Expect expect);
};

}  // namespace kqcore::net
