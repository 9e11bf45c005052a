// The client core: building, sending and completing one request.
#include "kqcore/net/WebApi2.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/AnswerShape.h"
#include "kqcore/net/RecordValue.h"

#include "nme/utils/AsciiCase.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace kqcore::net {

using qorkit::Dynamic;

namespace {

WebApi2::Text textField(const Dynamic& config, const char* key) { return RecordValue::textOf(config, key); }

AnswerShape::Expect expectedShape(int flags) {
    if (flags & WebApi2::FLAG_USER_ANSWER) return AnswerShape::Expect::User;
    if (flags & WebApi2::FLAG_USER_IN_DATA) return AnswerShape::Expect::UserInData;
    if (flags & WebApi2::FLAG_PLAYER_ANSWER) return AnswerShape::Expect::Player;
    if (flags & WebApi2::FLAG_PLAYER_RECORD) return AnswerShape::Expect::PlayerRecord;
    if (flags & WebApi2::FLAG_SAVE_RECORD) return AnswerShape::Expect::SaveRecord;
    return AnswerShape::Expect::Any;
}

}  // namespace

WebApi2::WebApi2(const Dynamic& config)
    : appId(textField(config, "appId")),
      token(textField(config, "token")),
      platformId(textField(config, "platformId")),
      urlArgs(RecordValue::get(config, "urlArgs").isObject() ? config.get("urlArgs") : Dynamic()) {
    baseUrl = textField(config, "baseURL").value_or("");
    if (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    if (!isAllowedBaseUrl(baseUrl)) {
        Log::warn("Plain HTTP is only used for a server on this machine; using the production service");
        baseUrl = PRODUCTION_URL;
    }
}

bool WebApi2::isAllowedBaseUrl(const std::string& url) {
    // No address sends nothing anywhere.
    if (url.empty()) return true;
    // Schemes are compared without case, as the HTTP layer reads them; an address without a scheme
    // would be sent over plain HTTP, so it counts as one.
    const std::string lower = nme::utils::AsciiCase::lower(url);
    if (lower.rfind("https://", 0) == 0) return true;
    const std::string plain = "http://";
    if (lower.compare(0, plain.size(), plain) != 0) return false;
    std::string host = lower.substr(plain.size());
    host = host.substr(0, host.find_first_of("/?#"));
    // Credentials before an "@" would put the real host after them.
    if (host.find('@') != std::string::npos) return false;
    if (host.rfind('[', 0) == 0) return host == "[::1]" || host.rfind("[::1]:", 0) == 0;  // IPv6 literal
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    // 127.a.b.c with numbers only: the loopback range.
    static qorkit::Regex loopback("^127\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}$");
    return loopback.match(host);
}

WebApi2::Request WebApi2::request(const std::string& baseUrl, const std::string& path, const Text& token,
                                  const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                  const Text& method, int flags, Analytics* analytics) {
    std::string address = baseUrl + path;
    // Argument names and values are percent-encoded so that outside text cannot change the address.
    if (urlArgs.isObject()) {
        std::string query;
        for (const auto& [key, value] : urlArgs.asObject()) {
            if (!query.empty()) query += "&";
            query += session::Http::urlEncode(key) + "=" + session::Http::urlEncode(value.toString());
        }
        if (!query.empty()) address += "?" + query;
    }
    auto http = qorkit::make<session::Http>(address);
    if (token) http->setHeader("Authorization", ((flags & FLAG_BASIC_AUTH) ? "Basic " : "Bearer ") + *token);
    if (method) {
        std::string verb = *method;
        std::transform(verb.begin(), verb.end(), verb.begin(), [](unsigned char c) { return std::toupper(c); });
        http->setHeader("X-Http-Method-Override", verb);
    }
    http->setHeader("Content-Type", "application/json");
    if (!body.isNullOrUndefined()) http->setPostData(body.toJson());

    auto status = std::make_shared<int>(0);
    qorkit::Ref<Analytics> keptAnalytics(analytics);
    session::Http* raw = http.get();
    auto complete = [=](const Text& received) {
        tryCompleteRequest(path, *status, raw->responseData, received, onSuccess, onError, flags, keptAnalytics.get());
    };
    http->onStatus = [status](int s) { *status = s; };
    http->onData = [complete](const std::optional<std::string>& data) { complete(data); };
    http->onError = [complete](const std::string& error) { complete(error); };
    bool post = !body.isNullOrUndefined() || (method && *method != "GET");
    http->request(post);
    return http;
}

void WebApi2::tryCompleteRequest(const std::string& path, int status, const Text& stored, const Text& received,
                                 const OnSuccess& onSuccess, const OnError& onError, int flags, Analytics* analytics) {
    if (status >= 200 && status <= 299) {
        Dynamic result;
        if (flags & FLAG_RAW_TEXT) {
            // Raw answers are not read: an empty one is a success like any other.
            result = Dynamic(received.value_or(""));
        } else {
            try {
                result = Dynamic::parseJson(received.value_or(""));
            } catch (const qorkit::Error&) {
                if (onError) onError(600, Dynamic("Failed to parse JSON"));
                return;
            }
        }
        // A successful answer that carries nothing usable still ends the call, on the error side,
        // so that whoever waits on it always hears back.
        if (result.isNullOrUndefined()) {
            if (onError) onError(600, Dynamic("Empty JSON answer"));
            return;
        }
        if (!(flags & FLAG_RAW_TEXT)) {
            if (auto fault = AnswerShape::fault(result, expectedShape(flags))) {
                if (onError) onError(600, Dynamic(*fault));
                return;
            }
        }
        if (onSuccess) onSuccess(result);
        return;
    }
    // Only a redirect the transport refused to follow (it left the service) arrives here.
    if (status >= 300 && status <= 399) {
        if (onError) onError(600, Dynamic("The service redirected the call elsewhere; the redirect was not followed"));
        return;
    }
    std::string errorText = stored ? *stored : received.value_or("null");
    Dynamic error(errorText);
    if (flags & FLAG_JSON_ERROR) {
        try {
            Dynamic parsed = Dynamic::parseJson(errorText);
            if (!parsed.isNullOrUndefined()) error = parsed;
        } catch (const qorkit::Error&) {
        }
    }
    if (status != 0 && analytics) {
        Dynamic logged = error.isObject() && error.has("request_path")
                             ? error
                             : Dynamic::object({{"request_path", path},
                                                {"errors", Dynamic::array({Dynamic::object({{"detail", errorText}})})}});
        analytics->log("api_error", std::nullopt, Dynamic::object({{"response", logged}, {"status_code", status}}));
    }
    if (onError) onError(status, error);
}

WebApi2::OnSuccess WebApi2::_storingToken(const char* key, OnSuccess onSuccess) {
    qorkit::Weak<WebApi2> self(this);
    return [self, key, onSuccess](const Dynamic& result) {
        if (auto client = self.lock()) client->token = RecordValue::textOf(result, key);
        if (onSuccess) onSuccess(result);
    };
}

WebApi2::Text WebApi2::getConfigIdentifierForSplitTestGroup(int group) {
    static const char* identifiers[] = {"pppp", "kkkk", "jjjj", "xxxx", "eeee", "ffff", "aaaa", "aeae", "dddd", "nnnn"};
    if (group < 1 || group > 10) return std::nullopt;
    return std::string(identifiers[group - 1]);
}

}  // namespace kqcore::net
