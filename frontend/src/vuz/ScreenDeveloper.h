// The developer screen: the staging switch, a forced test group and the account-service address.
// It writes nothing itself; the world's developer flow reads the inputs back by name.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenDeveloper {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "developer";
    static constexpr const char* CHK_ID_USE_STAGING = "use_staging";
    static constexpr const char* TXT_TEST_GROUP = "test_group";
    static constexpr const char* TXT_SERVER_ADDRESS = "server_address";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener, const qorkit::Dynamic& settings);
};

}  // namespace vuz
