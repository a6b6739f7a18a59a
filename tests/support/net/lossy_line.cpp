/*
 * Sits between the run and a real server, and decides for each request whether to carry it, fail
 * it or both. `send` takes the next fault queued for the call's name, notes the departure, and
 * passes the request to `mCarrier` where the fault allows it. Late calls wait in `mHeld` until
 * `deliverLate`.
 */
#include "tests/support/net/lossy_line.h"

#include "platform/data/remoting.h"
#include "platform/runtime/runtime.h"

namespace test {

LossyLine& LossyLine::install() {
    const auto line = std::make_shared<LossyLine>();
    Runtime::current().provide<HttpTransport>(line);
    return *line;
}

void LossyLine::failNext(std::string_view wireName, Fault fault) {
    mFaults[std::string(wireName)].push_back(fault);
}

void LossyLine::beforeSending(std::string_view wireName, Callback action) {
    mBeforeSending[std::string(wireName)] = std::move(action);
}

int LossyLine::sentCount(std::string_view wireName) const {
    const auto found = mSent.find(wireName);
    return found == mSent.end() ? 0 : found->second;
}

std::vector<Milliseconds> LossyLine::sendTimes(std::string_view wireName) const {
    const auto found = mSendTimes.find(wireName);
    return found == mSendTimes.end() ? std::vector<Milliseconds>{} : found->second;
}

void LossyLine::deliverLate() {
    // The list is emptied first, so a second `deliverLate` does not send the same calls again.
    for (HttpRequest& request : std::exchange(mHeld, {})) {
        mCarrier.send(mLate, std::move(request), [](const HttpResponse&) {});
    }
}

void LossyLine::send(const Owner& owner, HttpRequest request, HttpCallback callback) {
    // Requests other than POST go under the empty name, and a POST under the name of the first
    // call in its body.
    const std::string target =
        request.method == HttpMethod::Post ? decodeRemotingCalls(request.body).at(0).target : "";
    std::deque<Fault>& faults = mFaults[target];
    const std::optional<Fault> fault = faults.empty() ? std::nullopt : std::optional(faults.front());
    if (fault) faults.pop_front();

    // These two never leave, so they return before the count, the send time and the waiting action
    // are touched; the action stays for the next call.
    if (fault == Fault::RefusedBeforeSending || fault == Fault::DroppedFromTheQueue) {
        const std::string why =
            fault == Fault::RefusedBeforeSending ? "Couldn't connect to server" : "Dropped";
        setTimeout(owner, 0ms,
                   [callback, why] { callback({.outcome = HttpResponse::Outcome::NotSent, .error = why}); });
        return;
    }
    if (!target.empty()) ++mSent[target];
    mSendTimes[target].push_back(runTime());
    // Taken out before it runs, so it runs once, and may itself set another action for the same
    // name.
    if (const Callback action = std::exchange(mBeforeSending[target], nullptr)) action();
    // A copy is held back for the server, while the caller is told below that the call timed out.
    if (fault == Fault::ArrivesLate) mHeld.push_back(request);
    if (fault == Fault::LostOnTheWay || fault == Fault::ArrivesLate) {
        setTimeout(owner, 0ms, [callback] {
            callback({.outcome = HttpResponse::Outcome::TimedOut, .error = "The call was lost"});
        });
        return;
    }
    if (fault == Fault::AnswerLost) {
        // The server really handles the call; whatever it answers is replaced by a failure.
        return mCarrier.send(owner, std::move(request), [callback](const HttpResponse&) {
            callback({.outcome = HttpResponse::Outcome::Failed, .error = "The answer was lost"});
        });
    }
    if (fault == Fault::RetriedByTheTransport) {
        return mCarrier.send(owner, std::move(request), [callback](const HttpResponse&) {
            callback({.outcome = HttpResponse::Outcome::NotSent, .error = "Couldn't connect to server"});
        });
    }
    mCarrier.send(owner, std::move(request), std::move(callback));
}

}  // namespace test
