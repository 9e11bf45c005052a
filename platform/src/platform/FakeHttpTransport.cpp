#include "platform/FakeHttpTransport.h"

#include "qorkit/runtime/MainThreadQueue.h"

namespace platform {

void FakeHttpTransport::send(const Request& request, Completion completion) {
    _requests.push_back(request);
    auto it = _answers.find(request.url);
    Response r = it != _answers.end() ? it->second : Response{0, std::nullopt, 2};
    if (_holding) {
        _held.emplace_back(std::move(completion), r);
        return;
    }
    qorkit::MainThreadQueue::instance().post([completion = std::move(completion), r] { completion(r); });
}

void FakeHttpTransport::release() {
    auto held = std::move(_held);
    _held.clear();
    for (auto& [completion, r] : held)
        qorkit::MainThreadQueue::instance().post([completion = std::move(completion), r = r] { completion(r); });
}

}  // namespace platform
