#include "kqcore/session/Save.h"

#include "qorkit/QORGame.h"

namespace kqcore::session {

Save& Save::saved() {
    lastSavedAt = qorkit::QORGame::get_time();
    return *this;
}

}  // namespace kqcore::session
