/*
 * Passes saves, events and frame updates on to whatever is attached and keeps no queue of its own.
 * A save is first checked for a player guid, then handed on and stamped, while the other two calls
 * do nothing without a remote. The static functions need no Session: they word an error, rewrite
 * an address and list the servers.
 */
#include "kqcore/session/Session.h"

#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Remote.h"
#include "kqcore/session/RemoteSettings.h"
#include "kqcore/session/Save.h"

namespace kqcore::session {

using qorkit::Dynamic;
using qorkit::Ref;

void Session::save(const Ref<Save>& save, bool flag) {
    PlayerData* player = save ? save->player.get() : nullptr;
    // A save with no player, or whose guid is null or empty, is dropped whole: no remote, no
    // handler, no stamp.
    if (!player || !player->guid || player->guid->empty()) return;
    if (remote) remote->save(save, flag);
    if (onSave) onSave(save, flag);
    save->saved();
}

void Session::update() {
    if (remote) remote->update();
}

void Session::trackEvent(const std::string& a, const std::string& b, const std::string& c) {
    if (remote) remote->trackEvent(a, b, c);
}

std::string Session::getDescriptionForError(const std::optional<SessionError>& error) {
    if (!error) return "Unknown";
    // Kinds without a code give 0 here, which their texts never show; Remote made with 404 reads
    // "Remote(404)".
    std::string code = std::to_string(error->code().value_or(0));
    switch (error->kind()) {
        case SessionError::Kind::None:
        case SessionError::Kind::Unknown: return "Unknown";
        case SessionError::Kind::NoConnection: return "NoConnection";
        case SessionError::Kind::Unauthorized: return "Unauthorized";
        case SessionError::Kind::Timeout: return "Timeout";
        case SessionError::Kind::Remote: return "Remote(" + code + ")";
        case SessionError::Kind::Client: return "Client(" + code + ")";
        case SessionError::Kind::Data: return "Data";
        case SessionError::Kind::NotFound: return "NotFound";
        case SessionError::Kind::Redirect: return "Redirect(" + code + ")";
        case SessionError::Kind::Blocked: return "Blocked";
    }
    return "Unknown";
}

std::string Session::makeHTTPS(const std::string& url) {
    std::size_t at = url.find("//");
    // Whatever precedes the first "//" is replaced: after "http:" it sits at 5, so the text from 7
    // on is kept. A bare host is kept whole.
    return "https://" + (at == std::string::npos ? url : url.substr(at + 2));
}

Dynamic Session::environments() {
    const RemoteSettings& settings = RemoteSettings::current();
    Dynamic staging = Dynamic::object({{"niceName", "Staging"}, {"id", "staging"}, {"URL", STAGING_URL}});
    if (settings.stagingUsername) staging.set("username", *settings.stagingUsername);
    if (settings.stagingPassword) staging.set("password", *settings.stagingPassword);
    return Dynamic::array(
        {Dynamic::object({{"niceName", "Production"}, {"id", "production"}, {"URL", PRODUCTION_URL}}), staging});
}

const std::vector<std::string>& Session::domains() {
    static const std::vector<std::string> addresses{PRODUCTION_URL, STAGING_URL};
    return addresses;
}

}  // namespace kqcore::session
