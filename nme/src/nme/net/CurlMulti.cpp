/*
 * Runs HTTP transfers on one libcurl multi handle and hands their results to callbacks. start
 * configures an easy handle, stores its Transfer in the map and makes sure a frame pump is
 * registered. While libcurl works, onBody, onHeader and the progress function only write to that
 * Transfer. pump then moves finished transfers out of the map and calls the progress and done
 * callbacks, and unregisters itself once the map is empty. Nothing here is locked, so calls belong
 * on the main thread.
 */
#include "nme/net/CurlMulti.h"

#include "nme/utils/AsciiCase.h"

#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace nme::net {

// libcurl holds raw pointers to this object, so it lives behind a unique_ptr: moving it from the
// map to the finished list leaves its address unchanged.
struct CurlMulti::Transfer {
    Id id = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBody = HttpTransfer::kDefaultMaxBodyBytes;
    bool tooLarge = false;
    std::string origin;  // set when only same-origin redirects are followed
    long lastStatus = 0;    // of the answer whose headers are arriving
    long refusedRedirect = 0;
    Done done;
    Progress progress;
    // libcurl's progress function writes loaded and pump writes reported; a difference between
    // them means there is news to deliver.
    std::int64_t loaded = 0, total = 0, reported = 0;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {
constexpr long kMaxRedirects = 16;
constexpr long kConnectTimeoutMs = 30000;

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlMulti::Transfer*>(user);
    std::size_t n = size * count;
    // body never grows past maxBody, so the subtraction cannot wrap. With a limit of 100 and 90
    // held, a chunk of 20 exceeds the remaining 10 and is refused.
    if (n > t->maxBody - t->body.size()) {
        t->tooLarge = true;
        return 0;  // aborts the transfer before more is held
    }
    t->body.append(data, n);
    return n;
}

std::string part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* value = nullptr;
    // A part that is absent gives an empty string; a found one is libcurl's memory, copied before
    // it is freed.
    if (curl_url_get(url, which, &value, flags) != CURLUE_OK) return {};
    std::string out = value;
    curl_free(value);
    return out;
}

// "scheme://host:port" of `address` read relative to `base` (empty when either is no URL).
std::string originOf(const char* base, const std::string& address) {
    CURLU* url = curl_url();
    std::string out;
    if (curl_url_set(url, CURLUPART_URL, base, 0) == CURLUE_OK &&
        (address.empty() || curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK))
        out = utils::AsciiCase::lower(part(url, CURLUPART_SCHEME) + "://" + part(url, CURLUPART_HOST) + ":" +
                                      part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT));
    curl_url_cleanup(url);
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

// Sees each answer's headers before libcurl acts on them: a redirect leaving the origin stops here.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlMulti::Transfer*>(user);
    std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        auto space = line.find(' ');
        // Takes the three characters after the first space, so "HTTP/1.1 302 Found" gives 302.
        // Each later answer in a redirect chain overwrites it.
        t->lastStatus = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
        return n;
    }
    constexpr std::string_view kLocation = "location:";
    // Location matters only in a 3xx answer to a transfer limited to its origin; other headers
    // pass through.
    if (t->origin.empty() || t->lastStatus < 300 || t->lastStatus > 399 || line.size() < kLocation.size() ||
        !utils::AsciiCase::equalIgnoringCase(line.substr(0, kLocation.size()), kLocation))
        return n;
    char* current = nullptr;
    // Earlier redirects may have been followed, so a relative Location is resolved against the URL
    // in use now, not the one first requested.
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &current);
    if (current && originOf(current, std::string(trimmed(line.substr(kLocation.size())))) == t->origin) return n;
    // Returning a count other than n makes libcurl abort; the stored status lets pump tell this
    // from a network error.
    t->refusedRedirect = t->lastStatus;
    return 0;
}

}  // namespace

CurlMulti& CurlMulti::instance() {
    static CurlMulti multi;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { instance()._reset(); });
    return multi;
}

// Taken out of the map first: dropping a transfer can drop a loader, whose close() looks the map up again.
void CurlMulti::_dropTransfers() {
    auto transfers = std::move(_transfers);
    _transfers.clear();
    // Each easy handle must leave the multi handle before the Transfer destructor cleans it up.
    for (auto& [id, t] : transfers) curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    transfers.clear();
}

// Drops every transfer without a callback; the frame queue's own reset may already have removed the pump.
void CurlMulti::_reset() {
    _dropTransfers();
    if (_pumpId) qorkit::MainThreadQueue::instance().removePump(_pumpId);
    _pumpId = 0;
    // _nextId is not reset, so an id kept from before the reset does not match a transfer started
    // soon after.
    _filter = nullptr;
}

CurlMulti::CurlMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    _dropTransfers();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

int CurlMulti::_openSocket(void* self, int purpose, void* address) {
    auto* multi = static_cast<CurlMulti*>(self);
    auto* a = static_cast<curl_sockaddr*>(address);
    if (purpose != CURLSOCKTYPE_IPCXN) return CURL_SOCKET_BAD;
    // CURL_SOCKET_BAD makes the connection attempt fail. Without a filter, every address goes on
    // to socket().
    if (multi->_filter && !multi->_filter(&a->addr, a->addrlen)) return CURL_SOCKET_BAD;
    // Close-on-exec, so a program the game starts (the browser) does not inherit open connections.
    return socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
}

CurlMulti::Id CurlMulti::start(const HttpTransfer::Request& request, Done done, Progress progress) {
    auto t = std::make_unique<Transfer>();
    // Ids begin at 1, which leaves 0 free to mean no transfer, as URLLoader uses it.
    t->id = _nextId++;
    t->done = std::move(done);
    t->progress = std::move(progress);
    CURL* e = t->easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Never from https down to plain http.
    const bool secure = utils::AsciiCase::lower(request.url.substr(0, 8)) == "https://";
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    t->maxBody = request.maxBodyBytes;
    // Refuses early when the answer declares its length; onBody catches bodies of unknown length
    // or ones that grow when decompressed.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    if (request.sameOriginRedirectsOnly) t->origin = originOf(request.url.c_str(), "");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    struct Callbacks {
        // Only records the counts: user code never runs inside libcurl.
        static int progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
            auto* tr = static_cast<Transfer*>(user);
            tr->loaded = now;
            tr->total = total;
            return 0;
        }
    };
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Callbacks::progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &CurlMulti::_openSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);

    std::string method = utils::AsciiCase::upper(request.method.empty() ? "GET" : request.method);
    if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (method != "GET" && method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (request.body || method == "POST") {
            const std::string body = request.body.value_or("");
            // The size must be set before COPYPOSTFIELDS, which then copies that many bytes
            // instead of stopping at the first zero byte. The copy is needed because body ends
            // with this block.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
            // Setting post fields turns the handle into a POST, so a GET with a body needs its
            // method name put back.
            if (method == "GET") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
        }
    }
    for (auto& [name, value] : request.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip for bodies
    // libcurl does not copy the list, so the Transfer keeps it until the easy handle is gone.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    Id id = t->id;
    curl_multi_add_handle(static_cast<CURLM*>(_multi), e);
    _transfers.emplace(id, std::move(t));
    if (!_pumpId) _pumpId = qorkit::MainThreadQueue::instance().addPump([this] { pump(); });
    return id;
}

void CurlMulti::cancel(Id id) {
    auto it = _transfers.find(id);
    // An unknown id, or one whose transfer has finished, is ignored.
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    _transfers.erase(it);
}

void CurlMulti::pump() {
    auto* m = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(m, &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    std::vector<CURLcode> codes;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(_transfers.begin(), _transfers.end(),
                               [&](auto& kv) { return kv.second->easy == msg->easy_handle; });
        if (it == _transfers.end()) continue;
        // The result is read before the handle is removed, since removal invalidates msg. codes[i]
        // and finished[i] stay paired.
        codes.push_back(msg->data.result);
        curl_multi_remove_handle(m, it->second->easy);
        finished.push_back(std::move(it->second));
        _transfers.erase(it);
    }

    // Callbacks run after libcurl is done with this round: they may start or cancel transfers.
    std::vector<std::pair<Id, Progress>> progress;
    for (auto& [id, t] : _transfers) {
        if (t->progress && t->loaded != t->reported) {
            t->reported = t->loaded;
            // The function is copied so that it survives a callback that cancels its own transfer.
            progress.emplace_back(id, t->progress);
        }
    }
    for (auto& [id, fn] : progress) {
        // An earlier callback may have cancelled this transfer, so it is looked up again.
        auto it = _transfers.find(id);
        if (it != _transfers.end()) fn(it->second->loaded, it->second->total);
    }
    for (std::size_t i = 0; i < finished.size(); ++i) {
        Transfer& t = *finished[i];
        HttpTransfer::Result r;
        r.curlCode = codes[i];
        if (codes[i] != CURLE_OK) r.error = t.error[0] ? t.error : curl_easy_strerror(codes[i]);
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (t.refusedRedirect) {
            // Wipes the error of the deliberate abort: a refused 302 arrives with curlCode 0,
            // status 302 and no body.
            r = {};
            r.status = t.refusedRedirect;
            r.redirectRefused = true;
        } else if (t.tooLarge || codes[i] == CURLE_FILESIZE_EXCEEDED) {
            r.error = "answer larger than " + std::to_string(t.maxBody) + " bytes";
        }
        if (codes[i] == CURLE_OK) {
            // Brings the count up to the full body before done runs: with 800 reported and 1000
            // held, one more call passes 1000.
            if (t.progress && static_cast<std::int64_t>(t.body.size()) != t.reported)
                t.progress(static_cast<std::int64_t>(t.body.size()), std::max<std::int64_t>(t.total, 0));
            r.body = std::move(t.body);
        }
        if (t.done) t.done(r);
    }

    // Tested last because the callbacks may have started new transfers that still need the pump.
    if (_transfers.empty() && _pumpId) {
        qorkit::MainThreadQueue::instance().removePump(_pumpId);
        _pumpId = 0;
    }
}

void CurlMulti::awaitAnswers(std::chrono::milliseconds patience) {
    const auto waited = [&] {
        const auto now = std::chrono::steady_clock::now();
        // Age counts from each transfer's own start: with a patience of 500 ms, one started 600 ms
        // ago no longer holds the loop, though it stays active.
        return std::any_of(_transfers.begin(), _transfers.end(),
                           [&](const auto& kv) { return now - kv.second->started < patience; });
    };
    while (waited()) {
        // Sleeps until a socket is ready or 10 ms pass, so the loop does not spin.
        curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, 10, nullptr);
        pump();
    }
}

}  // namespace nme::net
