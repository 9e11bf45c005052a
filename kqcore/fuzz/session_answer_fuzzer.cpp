// Answers of the older session layer from outside bytes: a waiting request keeps the answer's text
// and its JSON reading (null when the text is no JSON), which must write back out.
#include "kqcore/session/Request.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::session::Request;
    auto request = qorkit::make<Request>(qorkit::Dynamic());
    request->dispatch();
    const std::string text(reinterpret_cast<const char*>(data), size);
    request->setResponse(text, qorkit::Dynamic());
    if (request->response != text) std::abort();
    const std::string json = request->parsedResponse.toJson();
    if (!request->parsedResponse.isNull()) (void)qorkit::Dynamic::parseJson(json);
    request->succeeded();
    return 0;
}
