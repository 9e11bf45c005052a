#include "kqcore/session/WebAuth.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/Log.h"
#include "kqcore/net/WebApi2.h"

#include "nme/utils/SystemLog.h"
#include "platform/WebAuthSession.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace kqcore::session {

using qorkit::Dynamic;

namespace {
constexpr std::size_t kMaxTokenBytes = 4096;

bool isHeaderSafeToken(const std::string& token) {
    // An empty token is no login: the account service never hands one out.
    if (token.empty() || token.size() > kMaxTokenBytes) return false;
    for (char ch : token)
        if (ch < '!' || ch > '~') return false;  // printable ASCII, no space
    return true;
}

int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Each "%" and two hex digits as the byte they name; anything else as it stands.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
        } else {
            out += char(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

// The callback's keys the game reads its answer from.
constexpr const char* kCallbackKeys[] = {"error", "intent", "player_token", "user_token"};

// A key as a lenient reader of the address may take it: decoded ("+" as a space), without the
// spaces and control characters at either end, in one case (ı and ſ fold to i and s, as a
// Unicode-aware comparison takes them).
std::string lenientForm(const std::string& key) {
    std::string text = percentDecoded(qorkit::StringUtils::replace(key, "+", " "));
    auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= ' ' || ch == '\x7f'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    return qorkit::UnicodeCase::toLowerCase(qorkit::UnicodeCase::toUpperCase(std::string(first, last)));
}

// A key that is not one the game reads, but that a lenient reader takes for one: two readers of
// the same address could disagree on the answer.
bool looksLikeACallbackKey(const std::string& key) {
    const auto isKnown = [](const std::string& text) {
        return std::any_of(std::begin(kCallbackKeys), std::end(kCallbackKeys),
                           [&](const char* known) { return text == known; });
    };
    return !isKnown(key) && isKnown(lenientForm(key));
}
}  // namespace

WebAuth::Pending& WebAuth::_pending() {
    static Pending pending;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add(&WebAuth::resetForTests);
    return pending;
}

void WebAuth::init(Dynamic cfg, std::string url, Handler handler) {
    _cfg = std::move(cfg);
    _handler = std::move(handler);
    _url = std::move(url);
    start();
}

bool WebAuth::start() {
    std::string address = buildRequestUrl(_cfg);
    // The address carries the user's guid: the log shows the keys only, as for the callback.
    Log::info("[WebAuth] Loading url: " + platform::WebAuthSession::redacted(address));
    iosStart(qorkit::Ref<WebAuth>(this), address, _cfg.get("protocol").toString());
    return true;
}

std::string WebAuth::buildRequestUrl(const Dynamic& cfg) const {
    std::string address = _url + "/account";
    bool first = true;
    if (cfg.isObject()) {
        for (const auto& [key, value] : cfg.asObject()) {
            address += (first ? "?" : "&") + key + "=" + value.toString();
            first = false;
        }
    }
    return address;
}

Dynamic WebAuth::parseResponseUrl(int code, const std::optional<std::string>& url) {
    if (code == platform::WebAuthSession::kNoBrowser) return Dynamic::object({{"error", NO_BROWSER}});
    if (code == platform::WebAuthSession::kNoHandler) return Dynamic::object({{"error", NO_HANDLER}});
    if (code != 0 || !url) return Dynamic::object({{"error", code == 1 ? 2 : 1}});
    std::vector<std::string> pieces = qorkit::StringUtils::split(*url, "?");
    // A fragment, a second "?", a key given twice or a look-alike of a key the game reads leaves it
    // open which value the service meant: refused. A key counts as given whatever follows it (no
    // value, an empty one, one holding "="), and in any spelling that decodes to it, as a reader of
    // the address would take it.
    if (pieces.size() != 2 || url->find('#') != std::string::npos) return Dynamic::object({{"error", 1}});
    Dynamic result = Dynamic::object();
    std::set<std::string> given;
    for (const std::string& part : qorkit::StringUtils::split(pieces[1], "&")) {
        if (part.empty()) continue;
        const std::string key = part.substr(0, part.find('='));
        if (!given.insert(percentDecoded(key)).second || looksLikeACallbackKey(key))
            return Dynamic::object({{"error", 1}});
        std::vector<std::string> kv = qorkit::StringUtils::split(part, "=");
        if (kv.size() == 2) result.set(kv[0], kv[1]);
    }
    // The tokens are stored and go into later request headers: only a header's visible characters,
    // and no more of them than a token needs.
    for (const char* key : {"player_token", "user_token"})
        if (result.has(key) && !isHeaderSafeToken(result.get(key).asString())) return Dynamic::object({{"error", 1}});
    if (result.has("player_token") || result.has("user_token")) return result;
    return Dynamic::object({{"error", 1}});
}

void WebAuth::_finish(int code, const std::optional<std::string>& url) {
    if (_ended) return;
    _ended = true;
    if (_handler) _handler(parseResponseUrl(code, url));
}

void WebAuth::handleResponse(int code, const std::optional<std::string>& url) {
    // Only the attempt that is waiting takes an answer, only once, and only from our callback scheme
    // or the service's own pages: any other address could hand the game a forged login.
    qorkit::Ref<WebAuth> keep(this);
    if (_pending().instance.get() != this) return;
    std::string scheme = _cfg.get("protocol").toString() + ":";
    if (code == 0 && url && !qorkit::StringUtils::startsWith(*url, scheme) && !qorkit::StringUtils::startsWith(*url, _url + "/"))
        return;
    iosCancel();
    _finish(code, url);
}

Dynamic WebAuth::createBaseCfg(const std::string& intent, const std::optional<std::string>& productId) {
    std::string product = productId.value_or("null");
    std::string scheme = product == "kq123" ? "kwq123" : "kwq" + product;
    return Dynamic::object({{"intent", intent},
                            {"split_group", 0},
                            {"protocol", scheme},
                            {"product_id", Dynamic::orNull(productId)},
                            {"platform", net::WebApi2::getPlatformId()},
                            {"version", BuildInfo::get_version()}});
}

Dynamic WebAuth::createLoginCfg(const std::optional<std::string>& productId) { return createBaseCfg("login", productId); }

Dynamic WebAuth::createSignUpCfg(const std::optional<std::string>& productId, int userType,
                                 const std::optional<std::string>& userGuid) {
    Dynamic cfg = createBaseCfg("signup", productId);
    cfg.set("user_type", userType);
    if (userGuid) cfg.set("user_guid", *userGuid);
    return cfg;
}

void WebAuth::iosStart(const qorkit::Ref<WebAuth>& instance, const std::string& url, const std::string& scheme) {
    // A new attempt replaces the waiting one, whose sheet is closed so its answer cannot arrive here:
    // two open sheets would answer one attempt twice.
    if (_pending().instance) iosCancel();
    Pending& pending = _pending();
    pending.instance = instance;
    pending.session = platform::WebAuthSession::create();
    std::weak_ptr<platform::WebAuthSession> started = pending.session;
    pending.session->start(url, scheme, [started](int code, const std::optional<std::string>& data) {
        // The answer of a session that is no longer current belongs to no waiting attempt.
        if (started.lock() != _pending().session) return;
        webAuthIosEnd(code, data);
        _pending().session.reset();
    });
}

void WebAuth::iosCancel() {
    // The session itself logs its start and its result; the cancel is ours to report.
    nme::utils::SystemLog::write("[WebAuthNative] Cancel");
    Pending& pending = _pending();
    auto session = std::move(pending.session);
    pending.session.reset();
    pending.instance.reset();
    if (session) session->cancel();
}

void WebAuth::webAuthIosEnd(int code, const std::optional<std::string>& data) {
    qorkit::Ref<WebAuth> waiting = _pending().instance;
    if (waiting) {
        iosCancel();
        waiting->_finish(code, data);
    }
    _pending().instance.reset();
}

void WebAuth::resetForTests() {
    Pending& pending = _pending();
    pending.instance.reset();
    pending.session.reset();
}

}  // namespace kqcore::session
