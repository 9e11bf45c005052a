// One HTTP request of the account and analytics clients, sent through the platform's asynchronous
// request. A process-wide registry of pending requests matches each completion (on the main
// thread) to its request by an id that only grows. An HTTP error status is no failure here: it
// reaches onStatus and onData; only a transport failure or the request's own time-out reaches onError.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::session {

class Http : public qorkit::RefCounted {
public:
    struct Header {
        std::string header;
        std::string value;
    };
    struct Param {
        std::string param;
        std::string value;
    };

    explicit Http(std::string url);

    Http& setHeader(const std::string& header, const std::string& value);
    Http& addHeader(const std::string& header, const std::string& value);
    Http& setParameter(const std::string& param, const std::string& value);
    Http& addParameter(const std::string& param, const std::string& value);
    Http& setPostData(std::optional<std::string> data);

    void request(bool post = false);
    void customRequest(bool post, const std::string&, const std::string&, const std::optional<std::string>& method);

    static void dispatch(const qorkit::Ref<Http>& request, const std::optional<std::string>& method);
    static std::string encodeParams(const std::vector<Param>& params);
    // Percent-encodes the UTF-8 bytes of a text; letters, digits and ! ' ( ) * - . _ stay as they are.
    static std::string urlEncode(const std::string& text);
    // The native completion handler: (id, status, body or none, error kind 0..5).
    static void handleNativeHTTP(int id, int status, const std::optional<std::string>& data, int errorKind);

    // Requests sent and not yet completed, and the id the next send takes (for tests and diagnostics).
    static std::size_t pendingCount();
    static int nextId();
    static void resetForTests();

    std::string url;
    std::optional<std::string> responseData;
    double cnxTimeout = 0;
    std::optional<std::map<std::string, std::string>> responseHeaders;
    bool async = true;
    std::optional<std::string> postData;
    // Newest entry first.
    std::vector<Header> headers;
    std::vector<Param> params;

    std::function<void(int status)> onStatus = [](int) {};
    std::function<void(const std::optional<std::string>& data)> onData = [](const std::optional<std::string>&) {};
    std::function<void(const std::string& error)> onError = [](const std::string&) {};

private:
    struct Pending {
        int gid;
        qorkit::Ref<Http> request;
        double dispatchedAt;
    };
    struct Registry {
        int nextId = 1;
        std::vector<Pending> pending;
        bool sysInitialised = false;
    };
    static Registry& _registry();
};

}  // namespace kqcore::session
