// The gateway through which game code stores a save, reports a tracked event and is advanced every
// frame: each save goes to the application's save handler, and all three go on to an attached
// request queue when there is one. Also the records of the product's web servers and the texts that
// describe request errors.
#pragma once

#include "kqcore/session/SessionError.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::session {

class Remote;
class Save;

class Session : public qorkit::RefCounted {
public:
    using SaveHandler = std::function<void(const qorkit::Ref<Save>& save, bool flag)>;

    // The product's web servers (plain HTTP, host only).
    static constexpr const char* PRODUCTION_URL = "http://kq123.app";
    static constexpr const char* STAGING_URL = "http://staging.kq123.app";

    // Stores a save whose player has a guid: the remote first, then the handler, then the stamp.
    void save(const qorkit::Ref<Save>& save, bool flag = false);
    void update();
    void trackEvent(const std::string& a, const std::string& b, const std::string& c);

    // "Unknown" for no error at all.
    static std::string getDescriptionForError(const std::optional<SessionError>& error);
    static std::string makeHTTPS(const std::string& url);
    // Production, then staging; the staging record carries the staging server's credential from
    // the server settings when they hold one.
    static qorkit::Dynamic environments();
    static const std::vector<std::string>& domains();

    SaveHandler onSave;
    qorkit::Ref<Remote> remote;
};

}  // namespace kqcore::session
