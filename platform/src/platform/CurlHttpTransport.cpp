#include "platform/CurlHttpTransport.h"

#include "nme/net/CurlMulti.h"

#include <curl/curl.h>

namespace platform {

namespace {
struct KindOf {
    CURLcode code;
    int kind;
};
// Everything not listed is kind 1 (connection lost, empty or cut-off answers among them).
const KindOf kKinds[] = {
    {CURLE_COULDNT_RESOLVE_HOST, 2},      // cannot find host
    {CURLE_COULDNT_RESOLVE_PROXY, 2},
    {CURLE_COULDNT_CONNECT, 2},           // cannot connect to host
    {CURLE_INTERFACE_FAILED, 2},
    {CURLE_ABORTED_BY_CALLBACK, 2},       // cancelled
    {CURLE_SSL_CONNECT_ERROR, 3},         // secure connection failed
    {CURLE_PEER_FAILED_VERIFICATION, 3},  // certificate not trusted
    {CURLE_SSL_CERTPROBLEM, 3},
    {CURLE_SSL_CIPHER, 3},
    {CURLE_SSL_CACERT_BADFILE, 3},
    {CURLE_SSL_ISSUER_ERROR, 3},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, 3},
    {CURLE_SSL_INVALIDCERTSTATUS, 3},
    {CURLE_USE_SSL_FAILED, 3},
    {CURLE_WEIRD_SERVER_REPLY, 3},        // bad server answer
    {CURLE_BAD_CONTENT_ENCODING, 3},      // cannot decode the answer
    {CURLE_HTTP2, 3},
    {CURLE_HTTP2_STREAM, 3},
    {CURLE_TOO_MANY_REDIRECTS, 3},
    {CURLE_FILESIZE_EXCEEDED, 3},         // answer over the size cap
    {CURLE_WRITE_ERROR, 3},
    {CURLE_LOGIN_DENIED, 3},              // authentication required
    {CURLE_REMOTE_ACCESS_DENIED, 3},
    {CURLE_URL_MALFORMAT, 4},             // bad URL
    {CURLE_UNSUPPORTED_PROTOCOL, 4},      // unsupported URL
    {CURLE_OPERATION_TIMEDOUT, 5},
};
}  // namespace

int CurlHttpTransport::errorKindFor(int curlCode) {
    if (curlCode == CURLE_OK) return 0;
    for (const KindOf& k : kKinds)
        if (k.code == curlCode) return k.kind;
    return 1;
}

void CurlHttpTransport::send(const Request& request, Completion completion) {
    nme::net::HttpTransfer::Request r;
    r.url = request.url;
    r.method = request.method;
    r.headers = request.headers;
    r.body = request.body;
    r.timeoutSeconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : _defaultTimeoutSeconds;
    r.sameOriginRedirectsOnly = true;
    r.maxBodyBytes = _maxAnswerBytes;
    nme::net::CurlMulti::instance().start(r, [completion](const nme::net::HttpTransfer::Result& result) {
        Response out;
        out.errorKind = errorKindFor(result.curlCode);
        if (out.errorKind == 0) {
            out.status = static_cast<int>(result.status);
            if (!result.body.empty()) out.data = result.body;
        }
        completion(out);
    });
}

}  // namespace platform
