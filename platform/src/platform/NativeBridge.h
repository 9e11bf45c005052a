// The operating-system services the game calls beside the framework: audio session, HTTP proxy,
// device and system strings, the store review prompt, the tablet test and the asynchronous HTTP
// request with its completion handler. On this desktop system the audio session needs nothing,
// the proxy comes from the environment, the device strings from uname and DMI, the review prompt
// is recorded and logged, and the tablet test is a setting. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NativeBridge {
public:
    struct HttpHeader {
        std::string header;
        std::string value;
    };
    // (request id, HTTP status or 0, body text or none, error kind 0..5); see NativeHttp.
    using HttpResponseHandler =
        std::function<void(int id, int status, const std::optional<std::string>& data, int errorKind)>;

    static void initAudioSession();
    static void setAudioSessionPlayback();

    // From http_proxy (or HTTP_PROXY), read once and kept until setAudioSessionPlayback().
    static std::optional<std::string> getProxyHost();
    static int getProxyPort();

    static std::string getDeviceManufacturer();
    static std::string getDeviceModel();
    static std::string getDeviceMachine();
    static std::string getOSName();
    static std::string getOSVersion();

    static void requestStoreReview();
    static int storeReviewRequests();

    static bool isTablet();
    // The setting behind isTablet(); it starts from KQ_TABLET=1 in the environment.
    static void setTablet(bool tablet);

    static void setHttpResponseHandler(HttpResponseHandler handler);
    // Returns at once; the handler runs later on the main thread.
    static void sendHttpRequest(int id, const std::string& url, const std::optional<std::string>& method,
                                const std::optional<std::string>& body, const std::vector<HttpHeader>& headers,
                                float timeout);
    // The end of one request: hands it to the handler, when one is installed.
    static void completeHttpRequest(int id, int status, const std::optional<std::string>& data, int errorKind);

    // Clears the caches, the flags, the counters and the handler.
    static void resetForTests();
};

}  // namespace platform
