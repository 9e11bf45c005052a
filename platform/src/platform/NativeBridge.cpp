#include "platform/NativeBridge.h"
#include "platform/PlatformLog.h"

#include "nme/utils/AsciiCase.h"
#include "nme/utils/SystemLog.h"
#include "platform/NativeHttp.h"
#include "qorkit/runtime/MainThreadQueue.h"
#include "qorkit/runtime/ResetHooks.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace {
struct State {
    bool proxyRead = false;
    std::optional<std::string> proxyHost;
    int proxyPort = 0;
    std::optional<utsname> system;
    bool audioInitialised = false;
    int reviews = 0;
    std::optional<bool> tablet;
    NativeBridge::HttpResponseHandler handler;
};

State& state() {
    static State s;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add(&NativeBridge::resetForTests);
    return s;
}

// "http://user:pass@host:port/" and "host:port" alike; credentials are dropped, never kept.
void readProxy(State& s) {
    s.proxyRead = true;
    s.proxyHost.reset();
    s.proxyPort = 0;
    const char* env = std::getenv("http_proxy");
    if (!env || !*env) env = std::getenv("HTTP_PROXY");
    if (!env || !*env) return;
    std::string v = env;
    if (auto scheme = v.find("://"); scheme != std::string::npos) v = v.substr(scheme + 3);
    v = v.substr(0, v.find('/'));
    if (auto at = v.rfind('@'); at != std::string::npos) v = v.substr(at + 1);
    std::string host, port;
    if (!v.empty() && v.front() == '[') {
        auto close = v.find(']');
        if (close == std::string::npos) return;
        host = v.substr(1, close - 1);
        if (close + 1 < v.size() && v[close + 1] == ':') port = v.substr(close + 2);
    } else {
        auto colon = v.find(':');
        host = v.substr(0, colon);
        if (colon != std::string::npos) port = v.substr(colon + 1);
    }
    if (host.empty()) return;
    s.proxyHost = host;
    if (!port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), ::isdigit)) {
        int p = std::stoi(port);
        if (p <= 65535) s.proxyPort = p;
    }
}

const utsname& systemInfo() {
    State& s = state();
    if (!s.system) {
        utsname u{};
        if (uname(&u) != 0) {
            for (char* f : {u.sysname, u.release, u.machine}) std::snprintf(f, sizeof u.sysname, "unknown");
        }
        s.system = u;
    }
    return *s.system;
}

std::string dmi(const char* name) {
    std::ifstream in(std::string("/sys/class/dmi/id/") + name);
    std::string line;
    if (!in || !std::getline(in, line)) return "";
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

void NativeBridge::initAudioSession() {
    State& s = state();
    if (s.audioInitialised) return;
    setAudioSessionPlayback();
    s.audioInitialised = true;
}

void NativeBridge::setAudioSessionPlayback() {
    platformLog("audio session: playback (nothing to set on this system)");
    State& s = state();
    s.proxyRead = false;
    s.proxyHost.reset();
    s.proxyPort = 0;
}

std::optional<std::string> NativeBridge::getProxyHost() {
    State& s = state();
    if (!s.proxyRead) readProxy(s);
    return s.proxyHost;
}

int NativeBridge::getProxyPort() {
    State& s = state();
    if (!s.proxyRead) readProxy(s);
    return s.proxyPort;
}

std::string NativeBridge::getDeviceManufacturer() {
    std::string vendor = dmi("sys_vendor");
    return vendor.empty() ? "unknown" : vendor;
}

std::string NativeBridge::getDeviceModel() { return getDeviceMachine(); }

std::string NativeBridge::getDeviceMachine() {
    std::string product = dmi("product_name");
    return product.empty() ? systemInfo().machine : product;
}

std::string NativeBridge::getOSName() { return systemInfo().sysname; }
std::string NativeBridge::getOSVersion() { return systemInfo().release; }

void NativeBridge::requestStoreReview() {
    ++state().reviews;
    platformLog("store review prompt requested");
}

int NativeBridge::storeReviewRequests() { return state().reviews; }

bool NativeBridge::isTablet() {
    State& s = state();
    if (!s.tablet) {
        const char* env = std::getenv("KQ_TABLET");
        s.tablet = env && std::string(env) == "1";
    }
    return *s.tablet;
}

void NativeBridge::setTablet(bool tablet) { state().tablet = tablet; }

void NativeBridge::setHttpResponseHandler(HttpResponseHandler handler) { state().handler = std::move(handler); }

namespace {
// A header holding CR, LF or another control character could add headers of the sender's choosing
// on the wire; tab is the one control character a header value may hold.
bool isSafeHeaderText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t') || c == 0x7f;
    });
}
}  // namespace

void NativeBridge::sendHttpRequest(int id, const std::string& url, const std::optional<std::string>& method,
                                   const std::optional<std::string>& body, const std::vector<HttpHeader>& headers,
                                   float timeout) {
    HttpTransport::Request r;
    r.url = url;
    r.method = nme::utils::AsciiCase::upper(method.value_or("GET"));
    // A repeated header name gets one header with the values joined, in order.
    for (const HttpHeader& h : headers) {
        if (h.header.empty() || !isSafeHeaderText(h.header) || !isSafeHeaderText(h.value)) {
            platformLog("HTTP request refused: a header holds a control character");
            qorkit::MainThreadQueue::instance().post([id] { completeHttpRequest(id, 0, std::nullopt, 4); });
            return;
        }
        auto same = std::find_if(r.headers.begin(), r.headers.end(), [&](const auto& e) {
            return nme::utils::AsciiCase::equalIgnoringCase(e.first, h.header);
        });
        if (same != r.headers.end()) same->second += "," + h.value;
        else r.headers.emplace_back(h.header, h.value);
    }
    r.body = body;
    r.timeoutSeconds = timeout > 0 ? timeout : 0;
    NativeHttp::transport().send(r, [id](const HttpTransport::Response& response) {
        completeHttpRequest(id, response.status, response.data, response.errorKind);
    });
}

void NativeBridge::completeHttpRequest(int id, int status, const std::optional<std::string>& data, int errorKind) {
    auto handler = state().handler;  // the handler may replace itself
    if (handler) handler(id, status, data, errorKind);
}

void NativeBridge::resetForTests() { state() = State(); }

}  // namespace platform
