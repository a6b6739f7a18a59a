#pragma once

#include <set>

#include "platform/data/record.h"
#include "platform/data/remoting.h"
#include "platform/net/http.h"

namespace test {

using namespace platform;

/// Takes the place of all HTTP for one run: a gateway that answers what the test has told it to, from the
/// real bytes of each call, and a web on which nothing else is found.
class FakeNetwork final : public HttpTransport {
public:
    /// Provides one to the current run.
    static FakeNetwork& install();

    /// A call without an answer gets a fault.
    template <class T>
    void answer(std::string_view wireName, const T& result) {
        if constexpr (std::is_convertible_v<T, Value>) {
            mResults[std::string(wireName)] = result;
        } else {
            mResults[std::string(wireName)] = toValue(result);
        }
    }
    void fail(std::string_view wireName) { mResults.erase(std::string(wireName)); }
    /// Each call of that name is taken, and its answer lost.
    void lose(std::string_view wireName) { mLost.insert(std::string(wireName)); }
    void stopLosing() { mLost.clear(); }

    /// The arguments of each call of that name so far.
    std::vector<Value> sent(std::string_view wireName) const;

    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override;

    /// While false, every request fails before it is sent.
    bool reachable = true;
    Milliseconds latency = 0ms;

    std::vector<HttpRequest> requests;
    std::vector<RemotingCall> calls;

private:
    HttpResponse respondTo(const HttpRequest& request);

    std::map<std::string, Value> mResults;
    std::set<std::string> mLost;
};

}  // namespace test
