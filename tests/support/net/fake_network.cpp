/*
 * Answers the run's HTTP requests from memory. `send` has `respondTo` work the answer out at once,
 * and a timer hands it to the callback after `latency`. On the way the decoded call goes into
 * `calls`, which `sent` searches by name, and the raw request into `requests`.
 */
#include "tests/support/net/fake_network.h"

#include "platform/runtime/runtime.h"

namespace test {

FakeNetwork& FakeNetwork::install() {
    const auto network = std::make_shared<FakeNetwork>();
    Runtime::current().provide<HttpTransport>(network);
    return *network;
}

std::vector<Value> FakeNetwork::sent(std::string_view wireName) const {
    std::vector<Value> arguments;
    for (const RemotingCall& call : calls) {
        if (call.target == wireName) arguments.emplace_back(call.arguments);
    }
    return arguments;
}

void FakeNetwork::send(const Owner& owner, HttpRequest request, HttpCallback callback) {
    // The answer is settled here, so a change to `reachable` or to a result during the latency
    // does not alter it.
    setTimeout(owner, latency, [response = respondTo(request), callback] { callback(response); });
    requests.push_back(std::move(request));
}

HttpResponse FakeNetwork::respondTo(const HttpRequest& request) {
    if (!reachable) return {.outcome = HttpResponse::Outcome::NotSent, .error = "No network"};
    if (request.method != HttpMethod::Post) return {.status = 404};

    const RemotingCall& call = calls.emplace_back(decodeRemotingCalls(request.body).at(0));
    // The call is already in `calls`, so `sent` also reports one whose answer is lost.
    if (mLost.contains(call.target))
        return {.outcome = HttpResponse::Outcome::Failed, .error = "The answer was lost"};
    RemotingAnswer reply{call.responseId, true,
                         Value::object({{"faultCode", "NO_ANSWER"}, {"faultString", call.target}})};
    if (const auto result = mResults.find(call.target); result != mResults.end()) {
        reply = {call.responseId, false, result->second};
    }
    return {.status = 200, .body = encodeRemotingAnswers({reply})};
}

}  // namespace test
